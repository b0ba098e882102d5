// The main window kuldofrm ("KULDO"): the command panel ZUZUDEZ11 covered by
// the splash picture Picture1 until a click on it or a key pressed on it,
// the outline Shape1 around the panel, and the rule that keeps the panel's
// height in step with the window's. It opens tall enough for the panel to
// show every control above its status bar.
#pragma once

#include <QLabel>
#include <QWidget>

namespace model {
struct State;
}

namespace app {
class Commands;
}

namespace app::gui {

class OutlineShape;
class ZUZUDEZ1;

// The splash picture: a click or a key pressed while it has the focus
// dismisses it.
class SplashPicture : public QLabel {
    Q_OBJECT
public:
    explicit SplashPicture(QWidget* parent);

signals:
    void dismissed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class kuldofrm : public QWidget {
    Q_OBJECT
public:
    // Creates the window with its panel (which becomes st.panel); GuideStep
    // is set to 0.
    kuldofrm(model::State& st, Commands& commands, QWidget* parent = nullptr);

    OutlineShape* Shape1 = nullptr;
    ZUZUDEZ1* ZUZUDEZ11 = nullptr;
    SplashPicture* Picture1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void dismissSplash();
};

} // namespace app::gui
