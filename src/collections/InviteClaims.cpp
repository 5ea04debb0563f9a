/*
 * Keeps the claimed seasons as a list in the save. Claim searches it before it appends and saves,
 * so a second call for one season changes nothing and returns false.
 */
#include "collections/InviteClaims.h"

#include "state/DataManager.h"

#include <algorithm>
#include <vector>

namespace mb {
namespace {

std::vector<int>& Claims() {
    return DataManager::Instance().mGameData.recommendComplete;
}

} // namespace

bool InviteClaims::IsClaimed(int season) {
    const std::vector<int>& claims = Claims();
    return std::find(claims.begin(), claims.end(), season) != claims.end();
}

bool InviteClaims::Claim(int season) {
    if (IsClaimed(season)) return false;
    Claims().push_back(season);
    DataManager::Instance().SaveRecommendComplete();
    return true;
}

} // namespace mb
