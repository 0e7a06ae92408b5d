#pragma once

#include "gui/TChildFormBase.h"

class TFrameEfforts;

// Every effort in one list, as a child window of the main window.
class TFormEfforts : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormEfforts(QWidget* parent = nullptr);

    TFrameEfforts* Frame() const { return frame_; }

    // The list saves through its own actions.
    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1100, 480}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameEfforts* frame_;
};
