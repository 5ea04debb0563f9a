#pragma once

namespace mb {

// The kinds of common popup: toasts, confirmations, questions, price questions and reveals.
enum class ePopupType : int {
    NONE = 0,
    TOAST = 1,
    CONFIRM = 2,
    YESNO = 3,
    ACTION = 4,
    ADS = 5,
    SHOWITEM = 6,
    SHOWITEM_MINI = 7,
    YESNO2 = 8,
    YESNO_PRICE = 9,
    TOAST_PRICE = 10,
    PHOTO_AGREE = 11,
    TOAST_MANUAL = 12,
    TOAST_RESIZE = 13,
};

} // namespace mb
