/*
 * Builds a work's sound key on first request; map nodes stay put, so returned references outlive
 * later additions.
 */
#include "state/SaveKey.h"

#include "state/DravellLocalData.h"

namespace mb {

const std::string& SaveKey::Work_SFX(int workId) {
    auto found = Dic_Work_SFXs.find(workId);
    if (found != Dic_Work_SFXs.end()) return found->second;
    return Dic_Work_SFXs.emplace(workId, DravellLocalData::Work_SFXKey + std::to_string(workId))
        .first->second;
}

} // namespace mb
