#pragma once

#include "gui/TChildFormBase.h"

class TFrameInvoices;

// Every invoice in one list, as a child window of the main window.
class TFormInvoices : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormInvoices(QWidget* parent = nullptr);

    // The list, made the first time the window is shown.
    TFrameInvoices* Frame() const { return frame_; }

    // The list saves through its own actions.
    void Save() override {}
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1200, 480}; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TFrameInvoices* frame_ = nullptr;
};
