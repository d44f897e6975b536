#pragma once
// The marriage match window `frmMarriageMatchPoints`: the user enters or
// picks the birth details of a girl and of a boy, Accept finds the Moon of
// each (its nakshatra and rasi, shown in the Girl or Boy frame), and
// "&Mach Points" reads the points of the two star segments from the point
// table loaded at opening, with the verdict below them.
//
// The window keeps its own request fields and its own time zone: choosing a
// stored name or a place fills only these, never the main window's. The Moon
// is computed without touching the current chart, which closing the window
// leaves as it is.
//
// Under the total, `grdKootas` lists the eight koota scores of the pair with
// their maxima; Print and Print to PDF… print the window with both persons'
// birth data in the header.
#include <QDialog>
#include <QString>
#include <string>

#include "store/chart_request.h"
#include "ui/printing.h"
#include "vedic/ashtakoota.h"
#include "vedic/mangal_dosha.h"
#include "vedic/match.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvik {

class AppState;
class RequestPanel;

// Texts of the window, exactly as shown.
inline constexpr const char* kMatchCaption = "Marriage Match Points Based on Stars of Girl and Boy";
inline constexpr const char* kMatchHeadline = "Marriage Match Points based on 36 points";
inline constexpr const char* kEnterFirstName = "Enter First Name";
inline constexpr const char* kMsgGirlDetails = "Please enter details of the girl ";
inline constexpr const char* kMsgBoyDetails = "Please enter details of the boy ";

class FrmMarriageMatchPoints : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its loading steps: places, the stored birth
    // names (the first one loaded), the number lists, the date and time of
    // now (state.now), the place "Hyderabad", the point table.
    explicit FrmMarriageMatchPoints(AppState& state, QWidget* parent = nullptr);
    ~FrmMarriageMatchPoints() override;

    // What the Girl or the Boy frame shows after an Accept for that person.
    // Nakshatra and rasi are the stored names of the language at that Accept.
    struct MatchPerson {
        std::string name;  // first name, a blank, last name
        std::string date;  // day/month/year as the lists show them
        std::string time;  // hour:minute, two blanks, AM or PM
        std::string nakshatra;
        std::string rasi;
        int rasiNumber = 0;
        int nakshatraNumber = 0;
        double moon = 0.0;     // the sidereal Moon the names were taken from
        ChartRequest request;  // as it was computed, for the print's header
        MangalDosha dosha;     // from the whole chart of the same computation
    };
    const MatchPerson& girl() const { return girl_; }
    const MatchPerson& boy() const { return boy_; }

    // The request as the window's controls hold it, with the window's own
    // zone (the zone boxes are shown only).
    ChartRequest RequestFromControls() const;
    float zone() const { return zone_; }
    const MatchPointTable& pointTable() const { return table_; }
    const MatchTableLoad& tableLoad() const { return tableLoad_; }

    // --- the commands, as the buttons and lists run them --------------------
    // Fills the frame of the selected person; false when the first name is
    // still the hint (message " Enter Name Or Question !") or the moment
    // cannot be computed.
    bool Accept();
    // Shows the points of the two frames and the verdict; false when a frame
    // is still empty (the girl's message first).
    bool ShowMatchPoints();
    // The koota scores of the last ShowMatchPoints (all 0 before one).
    const KootaScores& kootas() const { return kootas_; }
    QTableWidget* kootaGrid() const { return grdKootas_; }
    // The window with the two persons in the header.
    bool Print(PrintTarget target = PrintTarget::Printer);
    void Back();
    // Loads the stored request of that name into the window's fields.
    void LoadRequestNamed(const QString& name);
    // Fills country, state, coordinates and the window's zone from the place
    // master; false, changing nothing, when the place is not there.
    bool LoadPlaceNamed(const QString& place);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void BuildControls();
    void RunLoadingSteps();
    // The zone and "Day Light" of the place's zone at the window's own date
    // and time, when the place has a zone id; followed on every change of the
    // moment the user makes.
    void FollowZoneAtDate();
    void ApplyZoneAtDate();
    void ShowPerson(bool girl);
    void UpdateVerdict();
    void ShowKootas(const KootaScores& scores);

    AppState& state_;
    QString placeShown_;  // the place whose data the boxes hold
    float zone_ = 0.0f;
    bool loading_ = true;
    MatchPerson girl_;
    MatchPerson boy_;
    MatchPointTable table_{};
    MatchTableLoad tableLoad_;
    KootaScores kootas_;

    // Name, moment, zone and place boxes.
    RequestPanel* panel_ = nullptr;
    QRadioButton* optGirl_ = nullptr;
    QRadioButton* optBoy_ = nullptr;
    QGroupBox* fraChartType_ = nullptr;
    QRadioButton* optBirth_ = nullptr;
    QRadioButton* optHorary_ = nullptr;
    QRadioButton* optKPhorary_ = nullptr;
    QRadioButton* optVedic_ = nullptr;
    QRadioButton* optKP_ = nullptr;

    // The result frames: name, date, time, nakshatra, rasi and the symbol.
    struct PersonBoxes {
        QLineEdit* name = nullptr;
        QLineEdit* date = nullptr;
        QLineEdit* time = nullptr;
        QLineEdit* nakshatra = nullptr;
        QLineEdit* rasi = nullptr;
        QLabel* symbol = nullptr;
    };
    PersonBoxes girlBoxes_;
    PersonBoxes boyBoxes_;
    QLineEdit* txtMatchPoints_ = nullptr;
    QLabel* lblVerdict_ = nullptr;
    QLabel* lblGirlDosha_ = nullptr;  // each person's Mangal dosha, with the match points
    QLabel* lblBoyDosha_ = nullptr;
    QTableWidget* grdKootas_ = nullptr;
    QPushButton* cmdAccept_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdPrintPdf_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdMatchPoints_ = nullptr;
};

}  // namespace orvik
