#pragma once

#include "gui/TChildFormBase.h"

class TFrameCustomers;

// The whole customer list as a child window of the main window.
class TFormCustomers : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormCustomers(QWidget* parent = nullptr);

    TFrameCustomers* Frame() const { return frame_; }

    // The list saves through its own actions.
    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1000, 480}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameCustomers* frame_;
};
