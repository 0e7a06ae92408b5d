#pragma once

#include "gui/TChildFormBase.h"

class TFrameEfforttemplates;

// The whole template list as a child window of the main window.
class TFormEfforttemplates : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormEfforttemplates(QWidget* parent = nullptr);

    TFrameEfforttemplates* Frame() const { return frame_; }

    // The list saves through its own actions and template windows.
    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {700, 420}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameEfforttemplates* frame_;
};
