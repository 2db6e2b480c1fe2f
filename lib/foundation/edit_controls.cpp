#include "edit_controls.h"

#include "conversions.h"
#include "date_formats.h"
#include "exceptions.h"
#include "date_time_picker.h"
#include "msg_dlg.h"
#include "time_zones.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

// ---- TAlignEdit

TAlignEdit::TAlignEdit(QWidget* Parent) : QLineEdit(Parent)
{
    FColorOnFocus = palette().color(QPalette::Base);
    FColorOnNoFocus = FColorOnFocus;
}

void TAlignEdit::ApplyColor(const QColor& Value)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Value);
    setPalette(pal);
}

void TAlignEdit::SetColorOnFocus(const QColor& Value)
{
    FColorOnFocus = Value;
    if (hasFocus())
        ApplyColor(Value);
}

void TAlignEdit::SetColorOnNoFocus(const QColor& Value)
{
    FColorOnNoFocus = Value;
    ApplyColor(Value);
}

void TAlignEdit::SetExitOnReturn(bool Value)
{
    FExitOnReturn = Value;
    if (Value)
        FMultiline = false;
}

void TAlignEdit::SetMultiLine(bool Value)
{
    FMultiline = Value;
    if (Value) {
        FExitOnReturn = false;
        return;
    }
    FWordWrap = false;
    // A line break is CR and the character after it.
    QString t = text();
    for (qsizetype i = t.indexOf(u'\r'); i >= 0; i = t.indexOf(u'\r', i))
        t.remove(i, 2);
    if (t != text())
        setText(t);
}

void TAlignEdit::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    if (Value)
        SetMultiLine(true);
}

QString TAlignEdit::CleanText(const QString& Text, bool MultiLine)
{
    QString t;
    t.reserve(Text.size());
    for (QChar c : Text) {
        const ushort u = c.unicode();
        if (u < 20 && !(MultiLine && (u == 10 || u == 12 || u == 13)))
            continue;
        t.append(c);
    }
    return t;
}

void TAlignEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    ApplyColor(FColorOnFocus);
    if (!FFocused) {
        FFocused = true;
        if (FAutoSelect && Event->reason() != Qt::MouseFocusReason)
            selectAll();
        DoEnter();
        emit Enter();
    }
}

void TAlignEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    // A context menu or another window taking the focus for a moment is no leaving.
    if (Event->reason() == Qt::PopupFocusReason || Event->reason() == Qt::ActiveWindowFocusReason || !FFocused)
        return;
    const QString clean = CleanText(text(), FMultiline);
    if (clean != text())
        setText(clean);
    FFocused = false;
    ApplyColor(FColorOnNoFocus);
    DoExit();
    emit Exit();
}

void TAlignEdit::keyPressEvent(QKeyEvent* Event)
{
    const int key = Event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (FExitOnReturn) {
            focusNextChild();
            Event->accept();
            return;
        }
        if (!FMultiline) {
            Event->accept();
            return;
        }
    }
    if (!FMultiline && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        QKeyEvent moved(Event->type(), key == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, Event->modifiers());
        QLineEdit::keyPressEvent(&moved);
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}

// ---- TEditCheck

QColor TEditCheck::Color() const
{
    return palette().color(QPalette::Base);
}

void TEditCheck::SetColor(const QColor& Value)
{
    SetColorOnNoFocus(Value);
}

// ---- TEditDouble

TEditDouble::TEditDouble(QWidget* Parent) : TEditCheck(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textChanged, this, [this] { VTextChange = true; });
}

void TEditDouble::Show(double Value)
{
    setText(rtoal(Value, FLen, FKomma, !FShowNull));
}

double TEditDouble::Wert() const
{
    return VTextChange ? atorl(text()) : VAWert;
}

void TEditDouble::SetWert(double Value)
{
    FWert = Value;
    VAWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    Show(Value);
    FAltWert = text();
    VTextChange = false;
}

void TEditDouble::SetLaenge(int Value)
{
    FLen = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditDouble::SetKommaStellen(int Value)
{
    FKomma = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditDouble::SetShowNull(bool Value)
{
    if (FShowNull == Value)
        return;
    FShowNull = Value;
    SetWert(FWert);
}

void TEditDouble::DoEnter()
{
    FAltWert = text();
}

void TEditDouble::DoExit()
{
    if (text() == FAltWert)
        return;
    FWert = atorl(text());
    Show(FWert);
    FZugewiesen = true;
}

// ---- TEditLong

TEditLong::TEditLong(QWidget* Parent) : TEditCheck(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::int32_t TEditLong::Wert() const
{
    return atol(text());
}

void TEditLong::SetWert(std::int32_t Value)
{
    FWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    setText(ltoa0(Value, FLen));
    FAltWert = text();
}

void TEditLong::SetLaenge(int Value)
{
    FLen = Value;
    if (FZugewiesen)
        SetWert(FWert);
}

void TEditLong::DoEnter()
{
    FAltWert = text();
}

void TEditLong::DoExit()
{
    if (text() == FAltWert)
        return;
    FWert = atol(text());
    setText(ltoa(FWert, FLen));
    FZugewiesen = true;
}

// ---- TEditDateTime

namespace {

// Inserts Separator into Text wherever the format writes one (as "/" or ":" or as the
// separator itself), as far as the text reaches.
QString InsertSeparators(QString Text, const QString& Format, QChar Placeholder, QChar Separator)
{
    for (int i = 0; i < Format.size() && i < Text.size(); ++i)
        if (Format.at(i) == Placeholder || Format.at(i) == Separator)
            Text.insert(i, Separator);
    return Text;
}

// Whether the text typed so far is already a whole value that reads back as typed.
bool CompleteText(const QString& Text, edFormatDate Format, const QString& TimeFormat, const TFormatSettings& Fs,
                  TDateTime& Value)
{
    switch (Format) {
    case edDateOnly:
        return TryStrToDate(Text, Value, Fs) && FormatDateTime(Fs.ShortDateFormat, Value, Fs) == Text;
    case edTimeOnly:
        return Text.size() >= TimeFormat.size() && TryStrToTime(Text, Value, Fs) &&
               (FormatDateTime(Fs.LongTimeFormat, Value, Fs) == Text || FormatDateTime(TimeFormat, Value, Fs) == Text);
    default:
        return Text.size() > Fs.ShortDateFormat.size() + Fs.ShortTimeFormat.size() &&
               TryStrToDateTime(Text, Value, Fs) &&
               (XDateTimeToStr(Value, Fs) == Text ||
                FormatDateTime(EditDisplayFormat(edDateTime, TimeFormat, Fs), Value, Fs) == Text);
    }
}

// A typed date, time or both: separators inserted where the format has them and the text
// read in the format settings. Throws for a text that is none and for a negative result.
TDateTime ReadTypedDateTime(const QString& Text, edFormatDate Format, const TFormatSettings& Settings)
{
    QString datePart = Text;
    QString timePart;
    if (Format == edTimeOnly) {
        timePart = Text;
        datePart.clear();
    } else if (Format == edDateTime) {
        const qsizetype blank = Text.indexOf(u' ');
        if (blank >= 0) {
            datePart = Text.left(blank);
            timePart = Text.mid(blank + 1).trimmed();
        }
    }
    if (!datePart.isEmpty() && !datePart.contains(Settings.DateSeparator))
        datePart = InsertSeparators(datePart, Settings.ShortDateFormat, u'/', Settings.DateSeparator);
    if (!timePart.isEmpty() && !timePart.contains(Settings.TimeSeparator))
        timePart = InsertSeparators(timePart, Settings.ShortTimeFormat, u':', Settings.TimeSeparator);
    TDateTime value = 0;
    switch (Format) {
    case edDateOnly: value = StrToDate(datePart, Settings); break;
    case edTimeOnly: value = StrToTime(timePart, Settings); break;
    default: value = StrToDateTime(timePart.isEmpty() ? datePart : datePart + u' ' + timePart, Settings); break;
    }
    if (value < 0)
        throw Exception(QStringLiteral("Date is invalid"));
    return value;
}

}  // namespace

QString EditDisplayFormat(edFormatDate Format, const QString& TimeFormat, const TFormatSettings& Settings)
{
    switch (Format) {
    case edDateOnly: return Settings.ShortDateFormat;
    case edTimeOnly: return TimeFormat;
    default: return Settings.ShortDateFormat + u' ' + TimeFormat;
    }
}

TDateTime ParseEditDateTime(const QString& Text, edFormatDate Format, TDateTime Base, TDateTime Now,
                            const TFormatSettings& Settings)
{
    QString s = KillSp(Text);
    if (s.isEmpty())
        return 0;
    if (s == u"." || s == u",") {
        switch (Format) {
        case edDateOnly: return DateOf(Now);
        case edTimeOnly: return TimeOf(Now);
        default: return Now;
        }
    }
    if (Format != edTimeOnly && (s == u"j" || s == u"J")) {
        int y, m, d;
        DecodeDate(Now, y, m, d);
        return EncodeDate(y, 1, 1);
    }
    s = SubChar(s, u',', Settings.DateSeparator);
    if (s.startsWith(u'+') || s.startsWith(u'-')) {
        std::int32_t days = std::abs(atoi(s));
        if (days == 0)
            days = 1;
        // An empty field counts from now; a date field from today, so that it stays a date.
        const TDateTime base = Base != 0 ? Base : (Format == edDateOnly ? DateOf(Now) : Now);
        return s.startsWith(u'+') ? base + days : base - days;
    }
    return ReadTypedDateTime(s, Format, Settings);
}

TEditDateTime::TEditDateTime(QWidget* Parent) : TEditCheck(Parent), FTimeFormat(FormatSettings().ShortTimeFormat)
{
    connect(this, &QLineEdit::textChanged, this, [this] { TextEdited(); });
}

void TEditDateTime::Show(TDateTime Value)
{
    FShowing = true;
    setText(Value == 0 ? QString() : FormatDateTime(EditDisplayFormat(FFormat, FTimeFormat, FormatSettings()), Value));
    FShowing = false;
}

void TEditDateTime::TextEdited()
{
    if (FShowing)
        return;
    VTextChange = true;
    TDateTime v = 0;
    FWert = CompleteText(text(), FFormat, FTimeFormat, FormatSettings(), v) ? v : 0;
}

TDateTime TEditDateTime::Wert()
{
    if (!VTextChange)
        return VAWert;
    if (!hasFocus())
        Parse(false);
    return FWert;
}

void TEditDateTime::SetWert(TDateTime Value)
{
    FWert = Value;
    VAWert = Value;
    if (Value != 0)
        FZugewiesen = true;
    Show(Value);
    FAltWert = text();
    VTextChange = false;
}

void TEditDateTime::SetFormatType(edFormatDate Value)
{
    FFormat = Value;
    if (FZugewiesen)
        Show(FWert);
}

bool TEditDateTime::Parse(bool ShowError)
{
    const QString typed = KillSp(text());
    TDateTime value = 0;
    try {
        value = ParseEditDateTime(typed, FFormat, FDateAlt, FNow ? FNow() : Now(), FormatSettings());
    } catch (const std::exception&) {
        FWert = FDateAlt;
        FIstFalsch = true;
        if (ShowError) {
            MessageDlg(typed + QStringLiteral(" is not a valid date!"), mtError, MsgDlgBtn(mbOK));
            setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    FWert = value;
    Show(value);
    FZugewiesen = true;
    FIstFalsch = false;
    return true;
}

void TEditDateTime::DoEnter()
{
    FAltWert = text();
    FDateAlt = FWert;
}

void TEditDateTime::DoExit()
{
    if (text() != FAltWert || FIstFalsch)
        Parse(true);
}

// ---- TEditDateTimeEx

namespace {

constexpr int EditButtonWidth = 50;

bool ZoneDisplayMode()
{
    const int mode = DateTimeExViewSetting;
    return mode >= 1 && mode <= 3;
}

// The offset of the plant at the moment of Value, as the display mode 3 uses it.
std::int16_t PlantOffset(const TDateTimeEx& Value)
{
    const TGetLocalTZOFunc hook = OnGetLocalTZO;
    return hook ? hook(LocalTZID, Value) : std::int16_t(LocalTZO);
}

}  // namespace

TDateTimeEx ParseEditDateTimeEx(const QString& Text, edFormatDate Format, const TDateTimeEx& Base, bool AllowTZOChange,
                                const TNowExFunc& NowEx, const TFormatSettings& Settings)
{
    QString s = KillSp(Text);
    if (s.isEmpty())
        return TDateTimeEx::Empty();
    const TDateTimeEx here = NowEx(TZID_LOCAL);
    TDateTimeEx r = Base;
    if (s == u"." || s == u",") {
        // Now in Base's offset: the UTC moment moved by that offset.
        const auto inBaseOffset = [&] { return IncLinearMSecs(here.GetUTC(), std::int64_t(Base.GetTZO()) * 60000); };
        switch (Format) {
        case edDateOnly: r.SetLocal(DateOf(here.GetLocal())); break;
        case edTimeOnly:
            if (AllowTZOChange) {
                r.SetLocal(TimeOf(here.GetLocal()));
                r.SetTZO(here.GetTZO());
            } else {
                r.SetLocal(TimeOf(Base.TZODefined() ? inBaseOffset() : here.GetLocal()));
            }
            break;
        default:
            if (AllowTZOChange) {
                r = here;
            } else if (Base.TZODefined()) {
                r.SetLocal(inBaseOffset());
            } else {
                r = TDateTimeEx::Empty();
                r.SetLocal(here.GetLocal());
            }
            break;
        }
        return r;
    }
    if (Format != edTimeOnly && (s.compare(u"j", Qt::CaseInsensitive) == 0 || s.compare(u"y", Qt::CaseInsensitive) == 0)) {
        int y, m, d;
        DecodeDate(here.GetLocal(), y, m, d);
        r.SetLocal(EncodeDate(y, 1, 1));
        return r;
    }
    s = SubChar(s, u',', Settings.DateSeparator);
    if (s == u"+" || s == u"-") {
        const int days = s == u"+" ? 1 : -1;
        if (Base.GetLocal() == 0)
            r.SetLocal(here.GetLocal() + days);
        else
            r = Base.IncDay(days);
        return r;
    }
    TDateTime local = ReadTypedDateTime(s, Format, Settings);
    if (Format == edDateTime) {
        const std::int64_t baseOffset = std::int64_t(Base.TZODefined() ? Base.GetTZO() : 0) * 60000;
        if (DateTimeExViewSetting == 2) {
            local = IncLinearMSecs(local, baseOffset);
        } else if (DateTimeExViewSetting == 3) {
            TDateTimeEx typed;
            typed.SetLocal(local);
            const TDateTime utc = IncLinearMSecs(local, -std::int64_t(PlantOffset(typed)) * 60000);
            local = IncLinearMSecs(utc, baseOffset);
        }
    }
    r.SetLocal(local);
    if (!r.Assigned())
        throw Exception(QStringLiteral("Date is invalid"));
    return r;
}

TEditDateTimeEx::TEditDateTimeEx(QWidget* Parent)
    : TEditCheck(Parent), FTimeFormat(FormatSettings().ShortTimeFormat), VEditBtn(new QToolButton(this)),
      VNowTimer(new QTimer(this))
{
    VEditBtn->setObjectName(QStringLiteral("VEditBtn"));
    VEditBtn->setText(QStringLiteral("..."));
    VEditBtn->setFocusPolicy(Qt::NoFocus);
    VEditBtn->setCursor(Qt::ArrowCursor);
    VNowTimer->setObjectName(QStringLiteral("VNowTimer"));
    VNowTimer->setInterval(1000);
    connect(VEditBtn, &QToolButton::clicked, this, [this] { EditButtonClick(); });
    connect(VNowTimer, &QTimer::timeout, this, [this] { NowTimerTimer(); });
    connect(this, &QLineEdit::textChanged, this, [this] { TextEdited(); });
    LayoutButton();
}

TDateTimeEx TEditDateTimeEx::CurrentNow(std::int32_t TZID) const
{
    return FNow ? FNow(TZID) : NowEx(TZID);
}

void TEditDateTimeEx::Show()
{
    TDateTimeEx v = FWert;
    if (v.GetForceServerDate())
        v = CurrentNow(TZID_LOCAL);
    FShowing = true;
    if (v.GetLocal() == 0) {
        setText(QString());
        VEditBtn->setText(QStringLiteral("..."));
        FShowing = false;
        return;
    }
    TDateTime shown = v.GetLocal();
    switch (int(DateTimeExViewSetting)) {
    case 2: shown = v.GetUTC(0); break;
    case 3: shown = IncLinearMSecs(v.GetUTC(0), std::int64_t(PlantOffset(v)) * 60000); break;
    default: break;
    }
    setText(FormatDateTime(EditDisplayFormat(FFormat, FTimeFormat, FormatSettings()), shown));
    FShowing = false;
    QString caption = QStringLiteral("...");
    if (FFormat != edDateOnly && v.TZODefined()) {
        if (DateTimeExViewSetting == 1)
            caption = v.TZOToString(true);
        else if (DateTimeExViewSetting == 2)
            caption = QStringLiteral("(UTC)");
    }
    VEditBtn->setText(caption);
}

void TEditDateTimeEx::TextEdited()
{
    if (FShowing)
        return;
    VTextChange = true;
    TDateTime v = 0;
    if (!CompleteText(text(), FFormat, FTimeFormat, FormatSettings(), v)) {
        FWert = TDateTimeEx::Empty();
        return;
    }
    try {
        FWert = ParseEditDateTimeEx(text(), FFormat, FDateAlt, FAllowTZOChange,
                                    [this](std::int32_t z) { return CurrentNow(z); }, FormatSettings());
    } catch (const std::exception&) {
        FWert = TDateTimeEx::Empty();
    }
}

TDateTimeEx TEditDateTimeEx::Wert()
{
    if (VTextChange && !hasFocus())
        Parse(false);
    TDateTimeEx v = VTextChange ? FWert : VAWert;
    if (FFormat == edDateOnly)
        v.SetLocal(DateOf(v.GetLocal()));
    else if (FFormat == edTimeOnly)
        v.SetLocal(TimeOf(v.GetLocal()));
    return v;
}

void TEditDateTimeEx::SetWert(const TDateTimeEx& Value)
{
    FWert = Value;
    VAWert = Value;
    FZugewiesen = Value.Assigned();
    if (FZugewiesen) {
        Show();
    } else {
        FShowing = true;
        setText(QString());
        FShowing = false;
        VEditBtn->setText(QStringLiteral("..."));
    }
    FAltWert = text();
    VTextChange = false;
}

void TEditDateTimeEx::SetOriginalLocalDateTime(TDateTime Value)
{
    TDateTimeEx v = Wert();
    v.SetLocal(Value);
    SetWert(v);
}

std::int16_t TEditDateTimeEx::TZO()
{
    const TDateTimeEx v = Wert();
    return v.TZODefined() ? v.GetTZO() : GetTimeZoneOffset(TZID_LOCAL);
}

void TEditDateTimeEx::SetTZO(std::int16_t Value)
{
    TDateTimeEx v = Wert();
    if (v.TZODefined() && v.GetTZO() == Value)
        return;
    v.SetTZO(Value);
    SetWert(v);
}

void TEditDateTimeEx::SetForceServerDate(bool Value)
{
    TDateTimeEx v = Wert();
    if (v.GetForceServerDate() == Value)
        return;
    v.SetForceServerDate(Value);
    SetWert(v);
    QFont f = font();
    f.setItalic(Value);
    setFont(f);
    if (Value)
        VNowTimer->start();
    else
        VNowTimer->stop();
}

void TEditDateTimeEx::SetFormatType(edFormatDate Value)
{
    FFormat = Value;
    if (FZugewiesen)
        Show();
    LayoutButton();
}

void TEditDateTimeEx::SetShowDatePickerForDateOnly(bool Value)
{
    FShowDatePickerForDateOnly = Value;
    LayoutButton();
}

bool TEditDateTimeEx::EditButtonWanted() const
{
    if (FFormat == edDateOnly)
        return FShowDatePickerForDateOnly;
    return ZoneDisplayMode();
}

void TEditDateTimeEx::LayoutButton()
{
    const bool visible = EditButtonWanted();
    VEditBtn->setVisible(visible);
    const int inset = hasFrame() ? 1 : 0;
    VEditBtn->setGeometry(width() - EditButtonWidth - inset, inset, EditButtonWidth, height() - 2 * inset);
    setTextMargins(0, 0, visible ? EditButtonWidth : 0, 0);
}

void TEditDateTimeEx::resizeEvent(QResizeEvent* Event)
{
    TEditCheck::resizeEvent(Event);
    LayoutButton();
}

void TEditDateTimeEx::EditButtonClick()
{
    const bool date = FFormat != edTimeOnly;
    const bool time = FFormat != edDateOnly;
    const bool zone = time && ZoneDisplayMode() && FAllowTZOChange;
    SetWert(TfrmSelectDateTimeEx::Execute(Wert(), date, time, zone, isReadOnly(), FormatSettings().ShortDateFormat,
                                          FTimeFormat, nullptr, this));
}

void TEditDateTimeEx::NowTimerTimer()
{
    SetWert(Wert());
}

bool TEditDateTimeEx::Parse(bool ShowError)
{
    const QString typed = KillSp(text());
    TDateTimeEx value;
    try {
        value = ParseEditDateTimeEx(typed, FFormat, FDateAlt, FAllowTZOChange,
                                    [this](std::int32_t z) { return CurrentNow(z); }, FormatSettings());
    } catch (const std::exception&) {
        FWert = FDateAlt;
        FIstFalsch = true;
        if (ShowError) {
            MessageDlg(typed + QStringLiteral(" is not a valid date!"), mtError, MsgDlgBtn(mbOK));
            setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    FWert = value;
    Show();
    FZugewiesen = true;
    FIstFalsch = false;
    return true;
}

void TEditDateTimeEx::DoEnter()
{
    FAltWert = text();
    FDateAlt = FWert;
}

void TEditDateTimeEx::DoExit()
{
    if (text() != FAltWert || FIstFalsch)
        Parse(true);
}
