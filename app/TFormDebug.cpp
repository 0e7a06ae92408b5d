#include "app/TFormDebug.h"

#include "core/Registries.h"
#include "gui/TIcons.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormDebug::TFormDebug(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormDebug"));
    setWindowTitle(QStringLiteral("Debug"));
    resize(428, 561);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    auto* page = new QWidget;
    pages->addTab(page, QStringLiteral("Observer"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* tools = new QToolBar(page);
    auto* print = new QToolButton(tools);
    print->setObjectName(QStringLiteral("ToolButtonPrintObservers"));
    print->setIcon(TIcons::GetInstance().ActiveImages(TIcons::Print));
    tools->addWidget(print);
    showEmpty_ = new QCheckBox(QStringLiteral("Show Zeros"), tools);
    showEmpty_->setObjectName(QStringLiteral("CheckBoxShowEmptyLists"));
    tools->addWidget(showEmpty_);
    timerRun_ = new QCheckBox(QStringLiteral("Run"), tools);
    timerRun_->setObjectName(QStringLiteral("CheckBoxTimerRun"));
    tools->addWidget(timerRun_);
    memo_ = new QPlainTextEdit(page);
    memo_->setObjectName(QStringLiteral("MemoObservers"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    pageLayout->addWidget(tools);
    pageLayout->addWidget(memo_, 1);
    layout->addWidget(pages, 1);
    layout->addWidget(new QStatusBar(this));
    timer_ = new QTimer(this);
    timer_->setInterval(300);
    connect(print, &QToolButton::clicked, this, &TFormDebug::PrintObservers);
    connect(timer_, &QTimer::timeout, this, &TFormDebug::PrintObservers);
    connect(timerRun_, &QCheckBox::toggled, this, [this](bool run) {
        if (run)
            timer_->start();
        else
            timer_->stop();
    });
}

QString TFormDebug::Listing() const {
    return memo_->toPlainText();
}

void TFormDebug::PrintObservers() {
    QStringList lines;
    for (const RegistryCount& registry : DataModuleRegistryCounts())
        if (registry.count >= 1 || showEmpty_->isChecked())
            lines << QStringLiteral("%1: %2").arg(registry.name).arg(registry.count);
    memo_->setPlainText(lines.join(QLatin1Char('\n')));
}
