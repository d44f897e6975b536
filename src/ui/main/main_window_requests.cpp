#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "session/prepare.h"
#include "store/requests.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/zone_line.h"
#include "ui/request_panel.h"
#include "ui/window_kit.h"

namespace orvik {

// ---------------------------------------------------------------------------
// The request in the controls

ChartType FrmDataSheet::SelectedChartType() const {
    if (optKPhorary_->isChecked()) return ChartType::KpHorary;
    if (optHorary_->isChecked()) return ChartType::Horary;
    return ChartType::Birth;
}

Method FrmDataSheet::SelectedMethod() const {
    if (optVedic_->isChecked()) return Method::Vedic;
    if (optKP_->isChecked()) return Method::KP;
    if (optWestern_->isChecked()) return Method::Western;
    if (optRamana_->isChecked()) return Method::Ramana;
    return Method::None;
}

ChartRequest FrmDataSheet::RequestFromControls() const {
    // The zone follows the two zone boxes: what the place filled in, or what
    // the user typed over it. Both boxes empty: no zone at all (Accept asks
    // for one).
    ChartRequest r = panel_->Read();
    r.optBirth = optBirth_->isChecked();
    r.optHorary = optHorary_->isChecked();
    r.optKPhorary = optKPhorary_->isChecked();
    r.optVedic = optVedic_->isChecked();
    r.optKP = optKP_->isChecked();
    r.optWestern = optWestern_->isChecked();
    r.optRamana = optRamana_->isChecked();
    r.kpNumber = kpNumber_;
    return r;
}

void FrmDataSheet::SetRequestFields(const ChartRequest& r) {
    panel_->ShowRequest(r);
    loadedPlace_ = QString::fromStdString(r.place);
    kpNumber_ = r.kpNumber;
}

void FrmDataSheet::RefillPlaces() { panel_->RefillPlaces(); }

// ---------------------------------------------------------------------------
// Stored requests and places

void FrmDataSheet::ListRequestsOf(ChartType type, bool loadFirst) {
    if (!state_.db) return;
    QString error;
    const QStringList names = ListRequests(*state_.db, type, &error);
    if (!error.isEmpty())
        state_.Ask().Message(this, QStringLiteral("The stored names could not be read: %1.").arg(error));
    QComboBox* nameBox = panel_->boxes().name;
    const QString typed = nameBox->currentText();
    nameBox->clear();
    nameBox->addItems(names);
    if (names.isEmpty()) {
        // Nothing stored of this type: whatever was typed stays in the box.
        nameBox->setCurrentIndex(-1);
        nameBox->setEditText(typed);
    } else {
        nameBox->setCurrentIndex(0);
    }
    if (loadFirst && !names.isEmpty()) LoadRequestNamed(names.first());
}

void FrmDataSheet::LoadRequestNamed(const QString& name) {
    cmdSave_->hide();
    for (const char* n :
         {command::Chart, command::Ruling, command::Dasha, command::Significators, command::Characteristics})
        SetEnabled(n, false);
    if (optVedic_->isChecked()) SetEnabled(command::Ashtaka, false);
    if (!state_.db) return;
    ChartRequest r = RequestFromControls();
    if (!LoadRequest(*state_.db, name, SelectedChartType(), r)) return;
    // The picture of another chart never stays beside these details.
    if (shownRequest_ && !SameChart(*shownRequest_, r)) ClearChart();
    SetRequestFields(r);
    ChartRequest probe;
    placeMissing_ = !LoadPlace(*state_.db, QString::fromStdString(r.place), probe);
    zoneLine_->RequestLoaded();
}

bool FrmDataSheet::LoadPlaceNamed(const QString& place) {
    if (!state_.db) return false;
    placeMissing_ = !panel_->LoadPlaceNamed(place);
    if (!placeMissing_) loadedPlace_ = panel_->boxes().place->currentText().trimmed();
    return !placeMissing_;
}

void FrmDataSheet::PlaceTyped(const QString& text) {
    if (loadedPlace_.isEmpty() || text.trimmed() == loadedPlace_) return;
    // Another name: nothing of the previous place is used for it.
    ClearPlaceFields();
}

void FrmDataSheet::ClearPlaceFields() {
    panel_->ClearPlace();
    loadedPlace_.clear();
    placeMissing_ = true;
    zoneLine_->PlaceTyped();
}

void FrmDataSheet::AdoptTypedPlace() {
    const RequestPanel::Boxes& b = panel_->boxes();
    const QString typed = b.place->currentText().trimmed();
    if (!loadedPlace_.isEmpty() || typed.isEmpty()) return;
    for (const QComboBox* own : {b.longDeg, b.latDeg}) {
        if (!own->currentText().trimmed().isEmpty()) return;
    }
    if (!b.text2->text().trimmed().isEmpty()) return;
    // Letter case, accents and former names aside: "surat" is Sūrat.
    if (!panel_->AdoptPlaceName(typed)) return;
    if (LoadPlaceNamed(b.place->currentText())) zoneLine_->PlacePicked();
}

void FrmDataSheet::FillNow() {
    // The present instant as the clocks show it at the place in the boxes.
    const ChartRequest r = RequestFromControls();
    const MomentAtPlace now = LocalMomentAt(state_.db.get(), r, state_.Now());
    panel_->ShowMoment(now.local);
    lblNowAt_->SetText(NowAtText(QString::fromStdString(r.place).trimmed(), now));
    lblNowAt_->show();
    // The zone of the place at this moment, when the place has a zone id.
    zoneLine_->MomentSetByUser();
}

bool FrmDataSheet::Save() {
    if (!state_.db) return false;
    // Nothing is stored that Accept would refuse.
    AdoptTypedPlace();
    if (!CheckFields()) return false;
    const ChartRequest r = RequestFromControls();
    QString error;
    const StoreResult result = StoreRequest(*state_.db, r, &error);
    QString message = StoreMessage(result);
    if (result == StoreResult::Failed)
        message = QStringLiteral("The request could not be stored: %1.").arg(error);
    state_.Ask().Message(this, message);
    if (result != StoreResult::Stored) return false;
    // Show the stored row as it reads back: the list is refilled without
    // loading its first name, whose details would take the chart away.
    const QString name = panel_->boxes().name->currentText();
    ListRequestsOf(SelectedChartType(), false);
    SetComboText(panel_->boxes().name, name);
    LoadRequestNamed(name);
    return true;
}

bool FrmDataSheet::HasUnsavedEntry() const {
    // A request is stored once under its key and never rewritten by Save, so
    // an entry is unsaved when its key is not stored at all.
    const ChartRequest r = RequestFromControls();
    const QString name = QString::fromStdString(r.name).trimmed();
    if (name.isEmpty() || !state_.db) return false;
    return !RequestRowExists(*state_.db, name, QString::fromStdString(r.lastName).trimmed());
}

void FrmDataSheet::RemoveCurrent() {
    if (!state_.db) return;
    if (!state_.Ask().Confirm(this, QString::fromLatin1(kMsgConfirmRemoval))) return;
    QString error;
    if (!RemoveRequest(*state_.db, RequestFromControls(), nullptr, &error))
        state_.Ask().Message(this, QStringLiteral("The request could not be removed: %1.").arg(error));
    ListRequestsOf(SelectedChartType());
}

}  // namespace orvik
