#pragma once

namespace mb {

// The face is Quicksand Bold, thickened by this share of the size; [b] adds more. Labels and
// pictures of text share it, so that a word looks as heavy on a button as in a picture.
constexpr float BaseEmbolden = 0.035f;
constexpr float BoldEmbolden = 0.07f;

constexpr float EmboldenShare(bool bold) {
    return bold ? BoldEmbolden : BaseEmbolden;
}

} // namespace mb
