#ifndef FOUNDATION_DATE_TIME_PICKER_H
#define FOUNDATION_DATE_TIME_PICKER_H

#include "date_time.h"
#include "date_time_ex.h"
#include "msg_base_intfs.h"
#include "time_zones.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class IPrompt;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Form number of the picker's texts in the message catalogue.
constexpr int MSG_FORM_SELECTDATETIMEEX = 533;

// Two arrow buttons that step a value up or down; the control beside an edit.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* Parent = nullptr);
signals:
    void Changing(int Direction);  // +1 up, -1 down
};

// The picker behind the "..." button of the offset-aware date-time edit: a date on a calendar
// or typed, a time typed, and the offset chosen by zone (computed for the chosen moment) or
// typed. The dialog's decisions are plain methods; Execute shows it through the prompt.
class TfrmSelectDateTimeEx : public QDialog, public IMsgTrans {
    Q_OBJECT
public:
    explicit TfrmSelectDateTimeEx(QWidget* Parent = nullptr);

    // Shows the picker modally through the prompt (Prompt() when none is given) and returns
    // the chosen value: on OK (or Clear) the date and time shown with the chosen offset, an
    // empty value when both are 0; on Cancel the given value.
    static TDateTimeEx Execute(const TDateTimeEx& Value, bool ShowDate, bool ShowTime, bool ShowZone, bool ReadOnly,
                               const QString& DateFormat, const QString& TimeFormat, IPrompt* Prompt = nullptr,
                               QWidget* Parent = nullptr);

    // Steps before showing: formats, zone list, the value, which parts are shown, read-only.
    void Prepare(const TDateTimeEx& Value, bool ShowDate, bool ShowTime, bool ShowZone, bool ReadOnly,
                 const QString& DateFormat, const QString& TimeFormat);
    // The value the picker gives for a modal result.
    TDateTimeEx ResultValue(int ModalResult, const TDateTimeEx& Given) const;

    void LoadValue(const TDateTimeEx& Value);
    void SetDatePart(TDateTime Value);
    void SetTimePart(TDateTime Value);
    void SetTZOPart(std::int16_t Value);
    TDateTime DatePart() const { return FVDatePart; }
    TDateTime TimePart() const { return FVTimePart; }
    std::int16_t TZOPart() const { return FVTZOPart; }
    // The zone identifier of the combo's item, or 0 for "Undefined" / "Custom" / nothing.
    std::int32_t ChosenZone() const;
    // Chooses the item of the zone with that Windows name (or list name) as a user would,
    // recomputing the offset; false when the list has no such zone.
    bool SelectZone(const QString& Name);

    // Event handlers, callable by tests as the controls call them.
    void btnNowClick();
    void btnWipeClick();
    void cbTimeZoneChange();
    void edtDateExit();
    void edtTimeExit();
    void edtTZOExit();
    void mcDateClick();
    void udDateChangingEx(int Direction);
    void udTimeChangingEx(int Direction);
    void udTZOChangingEx(int Direction);

    void LoadMessages() override;

    // The clock of "Now" (default NowEx of the zone).
    void SetNowSource(std::function<TDateTimeEx(std::int32_t TZID)> Now) { FNow = std::move(Now); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void RecomputeOffset();
    void RefreshDisplay();
    bool ZoneChosen() const;  // an item after "Custom"
    TTimeZoneInformation ZoneOfItem(int Index) const;

    QLabel* lbDate;
    QLineEdit* edtDate;
    TUpDown* udDate;
    QCalendarWidget* mcDate;
    QLabel* lbTime;
    QLineEdit* edtTime;
    TUpDown* udTime;
    QLabel* lbTimeZoneOffset;
    QComboBox* cbTimeZone;
    QLineEdit* edtTZO;
    TUpDown* udTZO;
    QPushButton* btnNow;
    QPushButton* btnOk;
    QPushButton* btCancel;
    QPushButton* btClear;

    QString StrUndefined;
    QString StrCustom;
    QString StrTimeNotValid;
    bool VIsReadOnly = false;
    std::int16_t FVTZOPart = 0;
    TDateTime FVTimePart = 0;
    TDateTime FVDatePart = 0;
    QString VFormatDate;
    QString VFormatTime;
    std::function<TDateTimeEx(std::int32_t)> FNow;
};

#endif
