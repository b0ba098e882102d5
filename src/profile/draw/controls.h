// The controls of the profile window that a drawing run sets or reads: the
// key-plan box `pplan`, the diameter slider `Slider1`, the cost label
// `Label10`, the diameter list `Combo5`, the editing overlays `VSlope`,
// `pcover` and `Picdia` (element 0 of each is the window's own and never used
// by a run), the step scroll bars `VScroll1`, `VScroll2` and the check boxes
// `Check2` ("Explode Attrib"), `Check4` ("Mono sheet"), `Check5` ("Plan
// Draw"). Positions are in canvas units. PlainControls keeps them in memory
// (runs without a window, tests); the window's Qt side mirrors them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace profile {

enum class Overlay { VSlope = 0, pcover = 1, Picdia = 2 };

// One element of an overlay control array.
struct OverlayElement {
    std::string tag; // the line number of its pipe, as text; empty when free
    double left = 0;
    double top = 0;
    bool visible = false;
};

class ProfileControls {
public:
    virtual ~ProfileControls() = default;

    virtual bool Check2() const = 0;
    virtual bool Check4() const = 0;
    virtual bool Check5() const = 0;
    virtual double VScroll1() const = 0;
    virtual double VScroll2() const = 0;

    virtual void setSlider1(std::int32_t value) = 0;
    virtual void movePplan(double left, double top) = 0;
    virtual void setPplanVisible(bool visible) = 0;
    virtual std::string Label10() const = 0;
    virtual void setLabel10(const std::string& caption) = 0;
    virtual void setCombo5Visible(bool visible) = 0;

    // Elements in each overlay array (the three always hold as many).
    virtual std::int32_t overlayCount() const = 0;
    // Creates the element `slot` of each array when the arrays hold fewer.
    virtual void loadOverlay(std::int32_t slot) = 0;
    virtual OverlayElement overlay(Overlay kind, std::int32_t slot) const = 0;
    virtual void setOverlay(Overlay kind, std::int32_t slot, const OverlayElement& e) = 0;
};

class PlainControls : public ProfileControls {
public:
    bool Check2() const override { return check2; }
    bool Check4() const override { return check4; }
    bool Check5() const override { return check5; }
    double VScroll1() const override { return vScroll1; }
    double VScroll2() const override { return vScroll2; }

    void setSlider1(std::int32_t value) override { slider1 = value; }
    void movePplan(double left, double top) override
    {
        pplanLeft = left;
        pplanTop = top;
    }
    void setPplanVisible(bool visible) override { pplanVisible = visible; }
    std::string Label10() const override { return label10; }
    void setLabel10(const std::string& caption) override { label10 = caption; }
    void setCombo5Visible(bool visible) override { combo5Visible = visible; }

    std::int32_t overlayCount() const override;
    void loadOverlay(std::int32_t slot) override;
    OverlayElement overlay(Overlay kind, std::int32_t slot) const override;
    void setOverlay(Overlay kind, std::int32_t slot, const OverlayElement& e) override;

    bool check2 = false;
    bool check4 = false;
    bool check5 = false;
    double vScroll1 = 0;
    double vScroll2 = 0;
    std::int32_t slider1 = 0;
    double pplanLeft = 0;
    double pplanTop = 0;
    bool pplanVisible = false;
    std::string label10;
    bool combo5Visible = false;
    // The three overlay arrays, each starting with the window's element 0.
    std::array<std::vector<OverlayElement>, 3> overlays{std::vector<OverlayElement>(1),
                                                        std::vector<OverlayElement>(1),
                                                        std::vector<OverlayElement>(1)};
};

} // namespace profile
