#include "platform/PlayerIdentityTypes.h"

#include "platform/StatusName.h"

namespace mb::dravell {

std::string ToString(RequestStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"},
                                        {1000, "ErrorUnknown"},
                                        {1002, "ErrorLimitExceeded"},
                                        {1003, "ErrorNetwork"},
                                        {1004, "ErrorPlatformNotInitialized"}});
}

std::string ToString(PlayerIdentityStatus status) {
    return StatusName(int32_t(status), {{0, "Ok"}, {1, "NotFound"}, {2, "Unavailable"}});
}

} // namespace mb::dravell
