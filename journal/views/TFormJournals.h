#pragma once

#include "gui/TChildFormBase.h"

class TFrameJournals;

// The journal of every invoice, as a child window of the main window.
class TFormJournals : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormJournals(QWidget* parent = nullptr);

    TFrameJournals* Frame() const { return frame_; }

    // Nothing is edited here.
    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    // Room for every column side by side.
    QSize sizeHint() const override { return {1010, 480}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameJournals* frame_;
};
