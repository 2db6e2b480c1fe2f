#ifndef FOUNDATION_EDIT_CONTROLS_H
#define FOUNDATION_EDIT_CONTROLS_H

#include "date_time.h"
#include "date_time_ex.h"
#include "format_settings.h"

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

class QTimer;
class QToolButton;

// The single-line edits of the data-entry dialogs. The typed edits hold a value beside the
// text, reformat the text when the user leaves the field and read short-hand input.

// An edit that aligns its text, changes colour with the focus and can move on with Enter.
class TAlignEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TAlignEdit(QWidget* Parent = nullptr);

    QColor ColorOnFocus() const { return FColorOnFocus; }
    void SetColorOnFocus(const QColor& Value);  // applied at once when focused
    QColor ColorOnNoFocus() const { return FColorOnNoFocus; }
    void SetColorOnNoFocus(const QColor& Value);  // applied at once
    bool ExitOnReturn() const { return FExitOnReturn; }
    void SetExitOnReturn(bool Value);  // true switches MultiLine off
    // Multi-line mode keeps line breaks in the text (they are set by program; typing Enter
    // does not insert one). True switches ExitOnReturn off; false removes every line break
    // (CR with the character after it) and switches WordWrap off.
    bool MultiLine() const { return FMultiline; }
    void SetMultiLine(bool Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);  // true switches MultiLine on
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool Focused() const { return FFocused; }

    // The text as leaving the field leaves it: control characters (below 20) removed; in
    // multi-line mode line breaks (10, 12 and 13) stay.
    static QString CleanText(const QString& Text, bool MultiLine);

signals:
    void Enter();  // after the focus came in and the colour changed
    void Exit();   // after the text was cleaned, the colour changed and the typed value was read

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

    // Hooks of the typed edits, run on entering and leaving.
    virtual void DoEnter() {}
    virtual void DoExit() {}

private:
    void ApplyColor(const QColor& Value);

    QColor FColorOnFocus;
    QColor FColorOnNoFocus;
    bool FExitOnReturn = false;
    bool FFocused = false;
    bool FMultiline = false;
    bool FWordWrap = false;
    bool FAutoSelect = true;
};

// The common base of the typed edits.
class TEditCheck : public TAlignEdit {
    Q_OBJECT
public:
    explicit TEditCheck(QWidget* Parent = nullptr) : TAlignEdit(Parent) {}
    QColor Color() const;
    void SetColor(const QColor& Value);
};

// A floating-point number. A text that is no number reads as 0; the edit never complains.
class TEditDouble : public TEditCheck {
    Q_OBJECT
public:
    explicit TEditDouble(QWidget* Parent = nullptr);

    double Wert() const;  // the text read when it was edited since the value was set
    void SetWert(double Value);
    int Laenge() const { return FLen; }
    void SetLaenge(int Value);
    int KommaStellen() const { return FKomma; }
    void SetKommaStellen(int Value);  // -1: as many decimals as needed
    bool ShowNull() const { return FShowNull; }
    void SetShowNull(bool Value);  // 0 shows as a number instead of an empty text
    bool Zugewiesen() const { return FZugewiesen; }

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void Show(double Value);

    bool VTextChange = false;
    double VAWert = 0;
    double FWert = 0;
    int FLen = 0;
    int FKomma = -1;
    bool FZugewiesen = false;
    QString FAltWert;
    bool FShowNull = false;
};

// A whole number. Text that is no number reads as 0.
class TEditLong : public TEditCheck {
    Q_OBJECT
public:
    explicit TEditLong(QWidget* Parent = nullptr);

    std::int32_t Wert() const;  // always the current text read as a number
    void SetWert(std::int32_t Value);  // 0 shows as blanks
    int Laenge() const { return FLen; }
    void SetLaenge(int Value);
    bool Zugewiesen() const { return FZugewiesen; }

protected:
    void DoEnter() override;
    void DoExit() override;  // reformats a changed text; 0 then shows as the digit

private:
    std::int32_t FWert = 0;
    int FLen = 0;
    bool FZugewiesen = false;
    QString FAltWert;
};

enum edFormatDate { edDateOnly = 0, edTimeOnly = 1, edDateTime = 2 };

// The text a date-time edit shows for its format: the short date format, the time format,
// or both with a blank between them.
QString EditDisplayFormat(edFormatDate Format, const QString& TimeFormat, const TFormatSettings& Settings);

// Reads what the user typed into a date-time edit. Trailing blanks do not count. Short-hand:
// "." or "," now (today for a date, the time of day for a time); "j" or "J" 1 January of this
// year (not for a time); "+n" / "-n" n days (1 without a number) after or before Base, or
// after or before now when Base is 0 (today for a date). Otherwise digits typed as the short
// date (time) format writes them get its separators, and the text is read in the format
// settings. An empty text gives 0. Throws Exception for a text that is no date (time) and
// for a date before 30 December 1899 ("Date is invalid").
TDateTime ParseEditDateTime(const QString& Text, edFormatDate Format, TDateTime Base, TDateTime Now,
                            const TFormatSettings& Settings);

// A date, a time of day or both. Bad input shows "<text> is not a valid date!" through the
// message dialog when the user leaves the field and puts the focus back; the value stays as before.
class TEditDateTime : public TEditCheck {
    Q_OBJECT
public:
    explicit TEditDateTime(QWidget* Parent = nullptr);

    // The value as set while the text is unchanged; a changed text is read first when the
    // field has no focus (a text that cannot be read leaves the value as before).
    TDateTime Wert();
    void SetWert(TDateTime Value);  // 0 shows an empty text
    edFormatDate FormatType() const { return FFormat; }
    void SetFormatType(edFormatDate Value);
    QString TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const QString& Value) { FTimeFormat = Value; }
    bool IstFalsch() const { return FIstFalsch; }
    bool Zugewiesen() const { return FZugewiesen; }

    // The clock of the short-hand input (default: this computer's local time).
    void SetNowSource(std::function<TDateTime()> Now) { FNow = std::move(Now); }

protected:
    void DoEnter() override;
    void DoExit() override;

private:
    void Show(TDateTime Value);
    void TextEdited();
    bool Parse(bool ShowError);

    bool VTextChange = false;
    TDateTime VAWert = 0;
    TDateTime FWert = 0;
    bool FZugewiesen = false;
    QString FAltWert;
    TDateTime FDateAlt = 0;
    edFormatDate FFormat = edDateOnly;
    QString FTimeFormat;
    bool FIstFalsch = false;
    bool FShowing = false;
    std::function<TDateTime()> FNow;
};

// The clock of the offset-aware edit: the current moment in a zone (NowEx).
using TNowExFunc = std::function<TDateTimeEx(std::int32_t TZID)>;

// Reads what the user typed into an offset-aware date-time edit whose value was Base when
// the field was entered. Short-hand: "." or "," now (today for a date; for a time the time of
// day, with AllowTZOChange in this computer's offset, else in Base's offset when it has one;
// for both likewise), "j"/"J"/"y"/"Y" 1 January of this year (not for a time), exactly "+" or
// "-" one day after or before Base (now when Base is empty). A typed date and time is read as
// UTC in display mode 2 and as the plant's local time in mode 3, and stored in Base's offset.
// An empty text gives an empty value. Throws Exception for a text that is no date (time) and
// for a result that is no moment ("Date is invalid").
TDateTimeEx ParseEditDateTimeEx(const QString& Text, edFormatDate Format, const TDateTimeEx& Base, bool AllowTZOChange,
                                const TNowExFunc& NowEx, const TFormatSettings& Settings);

// A date, time or both with a zone offset, shown in the program-wide display mode. A "..."
// button at the right opens the picker; its caption shows the offset (mode 1) or "(UTC)"
// (mode 2). With ForceServerDate the field shows the current time in italics, refreshed
// every second.
class TEditDateTimeEx : public TEditCheck {
    Q_OBJECT
public:
    explicit TEditDateTimeEx(QWidget* Parent = nullptr);

    // The value (a changed text is read first when the field has no focus); for a date the
    // local value is cut to whole days, for a time to the time of day.
    TDateTimeEx Wert();
    void SetWert(const TDateTimeEx& Value);
    TDateTime OriginalLocalDateTime() { return Wert().GetLocal(); }
    void SetOriginalLocalDateTime(TDateTime Value);  // keeps the offset
    // The value's offset, or this computer's offset when it has none.
    std::int16_t TZO();
    void SetTZO(std::int16_t Value);
    bool ForceServerDate() { return Wert().GetForceServerDate(); }
    void SetForceServerDate(bool Value);
    bool AllowTZOChange() const { return FAllowTZOChange; }
    void SetAllowTZOChange(bool Value) { FAllowTZOChange = Value; }
    edFormatDate FormatType() const { return FFormat; }
    void SetFormatType(edFormatDate Value);
    QString TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const QString& Value) { FTimeFormat = Value; }
    bool ShowDatePickerForDateOnly() const { return FShowDatePickerForDateOnly; }
    void SetShowDatePickerForDateOnly(bool Value);
    bool IstFalsch() const { return FIstFalsch; }
    bool Zugewiesen() const { return FZugewiesen; }

    QToolButton* EditButton() const { return VEditBtn; }
    QTimer* NowTimer() const { return VNowTimer; }
    // Whether the "..." button is offered: a time (or date and time) in display mode 1 to 3,
    // or a date with ShowDatePickerForDateOnly.
    bool EditButtonWanted() const;
    // Opens the picker with the value and takes its result.
    void EditButtonClick();
    // The timer's tick: the value is read and written back, which refreshes the text.
    void NowTimerTimer();

    void SetNowSource(TNowExFunc Now) { FNow = std::move(Now); }

protected:
    void DoEnter() override;
    void DoExit() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TDateTimeEx CurrentNow(std::int32_t TZID) const;
    void Show();
    void TextEdited();
    bool Parse(bool ShowError);
    void LayoutButton();

    bool VTextChange = false;
    TDateTimeEx VAWert;
    TDateTimeEx FWert;
    bool FZugewiesen = false;
    QString FAltWert;
    TDateTimeEx FDateAlt;
    edFormatDate FFormat = edDateOnly;
    QString FTimeFormat;
    bool FIstFalsch = false;
    bool FShowing = false;
    QToolButton* VEditBtn;
    QTimer* VNowTimer;
    bool FAllowTZOChange = false;
    bool FShowDatePickerForDateOnly = false;
    TNowExFunc FNow;
};

#endif
