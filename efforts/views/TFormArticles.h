#pragma once

#include "gui/TChildFormBase.h"

class TFrameArticles;

// The article catalogue as a child window of the main window ("Artikel").
class TFormArticles : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormArticles(QWidget* parent = nullptr);

    TFrameArticles* Frame() const { return frame_; }

    // The list saves through its own actions and article windows.
    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {820, 460}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameArticles* frame_;
};
