#pragma once
#include "economy/ScreenPort.h"
#include "economy/StagePort.h"
#include "foundation/sheets/Entity_Work.h"
#include "state/SlotCodec.h"

#include <memory>
#include <optional>
#include <vector>

namespace mb {

// The town as the pace player keeps it, with nothing drawn: its works in build order and their
// cats, on the field of the forest's size. It stands in for the forest stage while it lives, and
// moves the works' timers on as the stage does, one step at a time.
class PaceTown : public StagePort {
public:
    PaceTown();
    ~PaceTown() override;
    PaceTown(const PaceTown&) = delete;
    PaceTown& operator=(const PaceTown&) = delete;

    std::vector<std::shared_ptr<Work>> Works() const override { return works_; }
    int ColorMapCount() const override;

    // The saved works stand again and the first cat goes to the first work, as when the stage loads.
    void Open();
    // Pays for a row and builds it on the first free cell, with its cat; none when that fails.
    std::shared_ptr<Work> Build(const Entity_Work::Param& row);
    // Grows the forest one step, as the build button offers on a full field, and takes the mail.
    bool Extend();
    // One step of the stage: every timer, each finished cooking cycle served, every dish sold.
    void Step();
    // Coming back after time away: the catch-up, the server's answer and the collected earnings.
    void Return();

    int PlaceCount() const { return int(works_.size()); }

private:
    void LoadField();
    std::optional<Vector2Int> FreeCell() const;
    std::shared_ptr<Work> Stand(const std::shared_ptr<WorkData>& record);
    void Hire(const std::shared_ptr<Work>& work);
    void ClaimMail();
    void SellShelf();

    // A mail that offers to double its gift is taken as it is.
    struct MailTaker : ScreenPort {
        void UIOn_MailAds(const std::string&, const std::string&, std::function<void()>,
                          std::function<void()> plain, int) override {
            if (plain) plain();
        }
    };

    std::vector<std::shared_ptr<Work>> works_;
    MailTaker mailTaker_;
};

} // namespace mb
