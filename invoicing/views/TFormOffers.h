#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"
#include "invoicing/Offers.h"

#include <QObject>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// Tells every offer list that an offer was made, changed, issued, decided or deleted.
class OfferSignals : public QObject {
    Q_OBJECT

public:
    static OfferSignals& Instance();

signals:
    void Changed(const QString& offerId);
};

// What the offer lists ask of the windows, which live a layer above; the views set them once.
struct OfferWindowHooks {
    // Brings the offer's window to the front, or opens one; an empty id opens a new offer of the
    // customer (which may be empty).
    std::function<void(const QString& offerId, const QString& customerId)> show;
};

// The offers of one customer (or all), newest first, coloured by state, with a state filter and
// the actions on the chosen offer: new, open, issue, accept into an invoice, decline, delete.
// It reads again when an offer or an invoice changes.
class TFrameOffers : public QWidget, public IObservationReceiverSaved<TInvoice> {
    Q_OBJECT

public:
    TFrameOffers(QWidget* parent, const QString& customerId);
    ~TFrameOffers() override;
    // An invoice an offer became may have been concluded: its number shows.
    void Saved(TInvoice*) override { Reload(); }

    static void SetWindowHooks(OfferWindowHooks hooks);
    static const OfferWindowHooks& WindowHooks();

    void Reload();
    const std::vector<Offers::Offer>& Shown() const { return offers_; }
    QTableWidget* Grid() const { return table_; }
    // The chosen offer, or none (empty id).
    Offers::Offer Current() const;
    // The actions, also for tests: each reports its outcome through the prompt.
    void IssueCurrent();
    void AcceptCurrent();
    void DeclineCurrent();
    void DeleteCurrent();

    // The colour of a state in the lists.
    static QColor StateColor(Offers::State state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void UpdateButtons();

    QString customerId_;
    QComboBox* state_;
    QLabel* stateLabel_;
    QTableWidget* table_;
    QLabel* sums_;
    QPushButton* add_;
    QPushButton* open_;
    QPushButton* issue_;
    QPushButton* accept_;
    QPushButton* decline_;
    QPushButton* delete_;
    std::vector<Offers::Offer> offers_;
};

// "Angebote": the offers of all customers.
class TFormOffers : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormOffers(QWidget* parent = nullptr);

    void Save() override {}
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1100, 520}; }
    TFrameOffers* Frame() const { return frame_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    TFrameOffers* frame_;
};
