#pragma once
#include "engine/core/MethodGroup.h"
#include "foundation/sheets/Entity_Package.h"
#include "foundation/sheets/Entity_Shop.h"

#include <string>
#include <vector>

namespace mb {

// A package is a shop row whose goods are rows of the package sheet; a timed purchase stays bought
// for some days or until the month ends and, for monthly goods, mails its rewards again each day.
class Packages : public MethodGroup<Packages> {
public:
    // The package rows a comma-separated text names, in its order; empty for an empty text.
    std::vector<const Entity_Package::Param*> UnpackPackage(const std::string& subIndex) const;
    std::vector<const Entity_Package::Param*> UnpackPackage(const Entity_Shop::Param& row) const {
        return UnpackPackage(row.subIndex);
    }
    std::string SetPackageNameOnMail(const std::string& packageName) const;
    void CheckDurationPurchase(bool pushMail);
    void HandOutMonthly(const Entity_Shop::Param& row);
    void HandOutPackage(const Entity_Shop::Param& row);

private:
    static constexpr int MonthBound = 100;
};

} // namespace mb
