#include "collections/InviteClaims.h"

#include "state/CloudData.h"
#include "state/DataManager.h"

#include <algorithm>
#include <vector>

namespace mb {
namespace {

constexpr const char* Key = "recommendComplete";

std::vector<int> Claims() {
    return CloudData::Load<std::vector<int>>(Key, {});
}

} // namespace

bool InviteClaims::IsClaimed(int season) {
    const std::vector<int> claims = Claims();
    return std::find(claims.begin(), claims.end(), season) != claims.end();
}

bool InviteClaims::Claim(int season) {
    std::vector<int> claims = Claims();
    if (std::find(claims.begin(), claims.end(), season) != claims.end()) return false;
    claims.push_back(season);
    DataManager::Instance().WriteKey(Key, claims);
    return true;
}

} // namespace mb
