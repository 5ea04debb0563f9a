#pragma once
#include "engine/widgets/Touchable.h"

namespace mb {

// Makes the links of a label's text open when tapped. A link written "(:7:)https://..." opens the
// address and names the server's link event 7, whose gift is mailed once, when the player comes
// back from the visit.
class ClickableLink : public Touchable {
public:
    // The link event of the last tap, 0 for none; the visit's end reads it.
    int eventNum = 0;

    void OnClick(Vec2 point) override;
    void OnClick();

    // The address to open and the link event a link names: without the "(:N:)" prefix, the address
    // as it stands and 0.
    struct Parsed {
        std::string url;
        int eventNum = 0;
    };
    static Parsed ParseLink(std::string url);
    // Mails the gift of link event eventNum unless this player visited it before.
    static void RewardVisit(int eventNum);

private:
    Vec2 point_{0, 0};
};

} // namespace mb
