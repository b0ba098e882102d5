/*
 * Keeps the three overlay arrays in memory. loadOverlay grows every array together, so their sizes
 * stay equal and overlayCount reads array 0. overlay and setOverlay go through at, which throws
 * out_of_range for a slot that was never loaded.
 */
#include "profile/draw/controls.h"

#include <stdexcept>

namespace profile {

namespace {

std::size_t at(const std::vector<OverlayElement>& array, std::int32_t slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= array.size())
        throw std::out_of_range("overlay element " + std::to_string(slot) + " is not loaded");
    return static_cast<std::size_t>(slot);
}

} // namespace

std::int32_t PlainControls::overlayCount() const
{
    return static_cast<std::int32_t>(overlays[0].size());
}

void PlainControls::loadOverlay(std::int32_t slot)
{
    // A negative slot is ignored, and the arrays never shrink.
    for (auto& array : overlays)
        if (slot >= 0 && array.size() < static_cast<std::size_t>(slot) + 1)
            array.resize(static_cast<std::size_t>(slot) + 1);
}

OverlayElement PlainControls::overlay(Overlay kind, std::int32_t slot) const
{
    const auto& array = overlays[static_cast<std::size_t>(kind)];
    return array[at(array, slot)];
}

void PlainControls::setOverlay(Overlay kind, std::int32_t slot, const OverlayElement& e)
{
    auto& array = overlays[static_cast<std::size_t>(kind)];
    array[at(array, slot)] = e;
}

} // namespace profile
