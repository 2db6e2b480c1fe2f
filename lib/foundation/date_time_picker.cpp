#include "date_time_picker.h"

#include "conversions.h"
#include "date_formats.h"
#include "format_settings.h"
#include "lenient_date.h"
#include "msg_dlg.h"
#include "prompt.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int ItemUndefined = 0;
constexpr int ItemCustom = 1;
constexpr int FirstZoneItem = 2;
constexpr std::int16_t MaxTZO = 840;  // +14:00

QLabel* NewLabel(QWidget* Parent, const char* Name)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    return l;
}

QLineEdit* NewEdit(QWidget* Parent, const char* Name)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    return e;
}

TUpDown* NewUpDown(QWidget* Parent, const char* Name)
{
    auto* u = new TUpDown(Parent);
    u->setObjectName(QString::fromLatin1(Name));
    return u;
}

QPushButton* NewButton(QWidget* Parent, const char* Name)
{
    auto* b = new QPushButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setAutoDefault(false);
    return b;
}

QString OffsetText(std::int16_t TZO)
{
    const int a = std::abs(int(TZO));
    return (TZO < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(a / 60).rightJustified(2, u'0') +
           u':' + QString::number(a % 60).rightJustified(2, u'0');
}

}  // namespace

TUpDown::TUpDown(QWidget* Parent) : QWidget(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int direction : {1, -1}) {
        auto* b = new QToolButton(this);
        b->setObjectName(direction > 0 ? QStringLiteral("up") : QStringLiteral("down"));
        b->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        connect(b, &QToolButton::clicked, this, [this, direction] { emit Changing(direction); });
        layout->addWidget(b);
    }
}

TfrmSelectDateTimeEx::TfrmSelectDateTimeEx(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("frmSelectDateTimeEx"));
    auto* grid = new QGridLayout(this);
    lbDate = NewLabel(this, "lbDate");
    edtDate = NewEdit(this, "edtDate");
    udDate = NewUpDown(this, "udDate");
    mcDate = new QCalendarWidget(this);
    mcDate->setObjectName(QStringLiteral("mcDate"));
    lbTime = NewLabel(this, "lbTime");
    edtTime = NewEdit(this, "edtTime");
    udTime = NewUpDown(this, "udTime");
    lbTimeZoneOffset = NewLabel(this, "lbTimeZoneOffset");
    cbTimeZone = new QComboBox(this);
    cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    edtTZO = NewEdit(this, "edtTZO");
    udTZO = NewUpDown(this, "udTZO");
    btnNow = NewButton(this, "btnNow");
    btnOk = NewButton(this, "btnOk");
    btCancel = NewButton(this, "btCancel");
    btClear = NewButton(this, "btClear");

    grid->addWidget(lbDate, 0, 0);
    grid->addWidget(edtDate, 0, 1);
    grid->addWidget(udDate, 0, 2);
    grid->addWidget(mcDate, 1, 0, 1, 4);
    grid->addWidget(lbTime, 2, 0);
    grid->addWidget(edtTime, 2, 1);
    grid->addWidget(udTime, 2, 2);
    grid->addWidget(btnNow, 2, 3);
    grid->addWidget(lbTimeZoneOffset, 3, 0);
    grid->addWidget(cbTimeZone, 3, 1, 1, 3);
    grid->addWidget(edtTZO, 4, 1);
    grid->addWidget(udTZO, 4, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btCancel);
    buttons->addWidget(btClear);
    grid->addLayout(buttons, 5, 0, 1, 4);

    for (QLineEdit* e : {edtDate, edtTime, edtTZO})
        e->installEventFilter(this);
    connect(udDate, &TUpDown::Changing, this, [this](int d) { udDateChangingEx(d); });
    connect(udTime, &TUpDown::Changing, this, [this](int d) { udTimeChangingEx(d); });
    connect(udTZO, &TUpDown::Changing, this, [this](int d) { udTZOChangingEx(d); });
    connect(mcDate, &QCalendarWidget::clicked, this, [this] { mcDateClick(); });
    connect(cbTimeZone, &QComboBox::activated, this, [this] { cbTimeZoneChange(); });
    connect(btnNow, &QPushButton::clicked, this, [this] { btnNowClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btClear, &QPushButton::clicked, this, [this] { btnWipeClick(); });

    LoadMessages();
}

void TfrmSelectDateTimeEx::LoadMessages()
{
    IMsgBase* msg = MsgBase();
    const int f = MSG_FORM_SELECTDATETIMEEX;
    msg->XMsgComment(f, 1, QStringLiteral("TfrmSelectDateTimeEx"));
    setWindowTitle(msg->XMsgStr(f, 2, QStringLiteral("Select Date/Time/Timezone")));
    lbDate->setText(msg->XMsgStr(f, 3, QStringLiteral("Date:")));
    lbTime->setText(msg->XMsgStr(f, 4, QStringLiteral("Time:")));
    lbTimeZoneOffset->setText(msg->XMsgStr(f, 5, QStringLiteral("TimeZone-Offset")));
    btnOk->setText(msg->XMsgStr(f, 6, QStringLiteral("OK")));
    btCancel->setText(msg->XMsgStr(f, 7, QStringLiteral("Cancel")));
    btClear->setText(msg->XMsgStr(f, 8, QStringLiteral("Clear")));
    btnNow->setText(msg->XMsgStr(f, 9, QStringLiteral("&Now")));
    StrUndefined = msg->XMsgStr(f, 10, QStringLiteral("Undefined"));
    StrCustom = msg->XMsgStr(f, 11, QStringLiteral("Custom"));
    StrTimeNotValid = msg->XMsgStr(f, 12, QStringLiteral("Time couldn't be decoded!"));
    if (cbTimeZone->count() > ItemCustom) {
        cbTimeZone->setItemText(ItemUndefined, StrUndefined);
        cbTimeZone->setItemText(ItemCustom, StrCustom);
    }
}

TDateTimeEx TfrmSelectDateTimeEx::Execute(const TDateTimeEx& Value, bool ShowDate, bool ShowTime, bool ShowZone,
                                          bool ReadOnly, const QString& DateFormat, const QString& TimeFormat,
                                          IPrompt* Prompt, QWidget* Parent)
{
    TfrmSelectDateTimeEx dlg(Parent);
    dlg.Prepare(Value, ShowDate, ShowTime, ShowZone, ReadOnly, DateFormat, TimeFormat);
    return dlg.ResultValue(PromptOr(Prompt)->ExecDialog(dlg), Value);
}

void TfrmSelectDateTimeEx::Prepare(const TDateTimeEx& Value, bool ShowDate, bool ShowTime, bool ShowZone,
                                   bool ReadOnly, const QString& DateFormat, const QString& TimeFormat)
{
    VFormatDate = DateFormat;
    VFormatTime = TimeFormat;
    VIsReadOnly = ReadOnly;

    QStringList names;
    QList<int> positions;
    TimeZones().TimezonesToTStrings(names, positions, true);
    cbTimeZone->clear();
    cbTimeZone->addItem(StrUndefined, -1);
    cbTimeZone->addItem(StrCustom, -1);
    for (int i = 0; i < names.size(); ++i)
        cbTimeZone->addItem(names[i], positions.value(i));
    cbTimeZone->setCurrentIndex(-1);

    LoadValue(Value);
    for (QWidget* w : std::initializer_list<QWidget*>{mcDate, edtDate, udDate, lbDate})
        w->setEnabled(ShowDate);
    for (QWidget* w : std::initializer_list<QWidget*>{lbTime, edtTime, udTime})
        w->setEnabled(ShowTime);
    for (QWidget* w : std::initializer_list<QWidget*>{lbTimeZoneOffset, cbTimeZone, edtTZO, udTZO})
        w->setEnabled(ShowZone);
    LoadValue(Value);

    if (ReadOnly) {
        for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            w->setEnabled(false);
        btCancel->setEnabled(true);
    }
    RefreshDisplay();
}

TDateTimeEx TfrmSelectDateTimeEx::ResultValue(int ModalResult, const TDateTimeEx& Given) const
{
    if (ModalResult != mrOk)
        return Given;
    TDateTimeEx r = TDateTimeEx::Empty();
    if (FVDatePart == 0 && FVTimePart == 0)
        return r;
    const bool showDate = edtDate->isEnabledTo(this);
    const bool showTime = edtTime->isEnabledTo(this);
    if (showDate && showTime)
        r.SetLocal(CombineDateTime(DateOf(FVDatePart), TimeOf(FVTimePart)));
    else if (showDate)
        r.SetLocal(DateOf(FVDatePart));
    else
        r.SetLocal(TimeOf(FVTimePart));
    if (cbTimeZone->isEnabledTo(this)) {
        if (cbTimeZone->currentIndex() > ItemUndefined)
            r.SetTZO(FVTZOPart);
    } else if (Given.TZODefined()) {
        r.SetTZO(Given.GetTZO());
    }
    return r;
}

void TfrmSelectDateTimeEx::LoadValue(const TDateTimeEx& Value)
{
    if (edtDate->isEnabledTo(this))
        SetDatePart(DateOf(Value.GetLocal()));
    if (edtTime->isEnabledTo(this))
        SetTimePart(TimeOf(Value.GetLocal()));
    if (cbTimeZone->isEnabledTo(this) && Value.TZODefined()) {
        cbTimeZone->setCurrentIndex(ItemCustom);
        SetTZOPart(Value.GetTZO());
    }
}

void TfrmSelectDateTimeEx::SetDatePart(TDateTime Value)
{
    FVDatePart = DateOf(Value);
    const QDate d = DateTimeToQDate(FVDatePart);
    if (std::abs(FVDatePart) >= 0.9 && d.isValid())
        mcDate->setSelectedDate(d);
    else
        mcDate->setSelectedDate(QDate::currentDate());
    RecomputeOffset();
    RefreshDisplay();
}

void TfrmSelectDateTimeEx::SetTimePart(TDateTime Value)
{
    FVTimePart = TimeOf(Value);
    RecomputeOffset();
    RefreshDisplay();
}

void TfrmSelectDateTimeEx::SetTZOPart(std::int16_t Value)
{
    FVTZOPart = Value;
    RefreshDisplay();
}

bool TfrmSelectDateTimeEx::ZoneChosen() const
{
    return cbTimeZone->currentIndex() >= FirstZoneItem;
}

TTimeZoneInformation TfrmSelectDateTimeEx::ZoneOfItem(int Index) const
{
    return TimeZones().Item(cbTimeZone->itemData(Index).toInt());
}

std::int32_t TfrmSelectDateTimeEx::ChosenZone() const
{
    return ZoneChosen() ? ZoneOfItem(cbTimeZone->currentIndex()).tz_ID : 0;
}

bool TfrmSelectDateTimeEx::SelectZone(const QString& Name)
{
    for (int i = FirstZoneItem; i < cbTimeZone->count(); ++i) {
        const TTimeZoneInformation z = ZoneOfItem(i);
        if (z.tz_NameReg.Content() == Name || z.tz_Name.Content() == Name) {
            cbTimeZone->setCurrentIndex(i);
            cbTimeZoneChange();
            return true;
        }
    }
    return false;
}

// The chosen zone's offset at the moment shown, the moment read as standard time of the zone.
void TfrmSelectDateTimeEx::RecomputeOffset()
{
    if (!ZoneChosen())
        return;
    const TTimeZoneInformation z = ZoneOfItem(cbTimeZone->currentIndex());
    TDateTimeEx moment;
    moment.SetLocal(CombineDateTime(FVDatePart, FVTimePart));
    FVTZOPart = z.GetOffset(moment.GetUTC(z.tz_Bias));
}

void TfrmSelectDateTimeEx::RefreshDisplay()
{
    const TFormatSettings& fs = FormatSettings();
    edtDate->setText(FVDatePart == 0 ? QString()
                                     : FormatDateTime(VFormatDate.isEmpty() ? fs.ShortDateFormat : VFormatDate, FVDatePart));
    int h, n, s, ms;
    DecodeTime(FVTimePart, h, n, s, ms);
    if (FVTimePart == 0)
        edtTime->clear();
    else if (ms != 0)
        edtTime->setText(FormatDateTime(QStringLiteral("hh:nn:ss"), FVTimePart) + fs.DecimalSeparator +
                         QString::number(ms).rightJustified(3, u'0'));
    else
        edtTime->setText(FormatDateTime(VFormatTime.isEmpty() ? fs.LongTimeFormat : VFormatTime, FVTimePart));
    const bool custom = cbTimeZone->currentIndex() == ItemCustom;
    const bool editable = custom && !VIsReadOnly && cbTimeZone->isEnabledTo(this);
    edtTZO->setEnabled(editable);
    udTZO->setEnabled(editable);
    edtTZO->setText(cbTimeZone->currentIndex() <= ItemUndefined ? QString() : OffsetText(FVTZOPart));
}

void TfrmSelectDateTimeEx::btnNowClick()
{
    const std::int32_t zone = ZoneChosen() ? ChosenZone() : std::int32_t(LocalTZID);
    TDateTimeEx now = FNow ? FNow(zone) : NowEx(zone);
    // Expressed with the offset shown; without one, as the zone's own time.
    if (cbTimeZone->currentIndex() > ItemUndefined)
        now = TimeZones().MoveTimezone(now, FVTZOPart);
    LoadValue(now);
    btnOk->setFocus();
}

void TfrmSelectDateTimeEx::btnWipeClick()
{
    FVDatePart = 0;
    FVTimePart = 0;
    cbTimeZone->setCurrentIndex(ItemUndefined);
    FVTZOPart = 0;
    SetDatePart(0);
    done(mrOk);
}

void TfrmSelectDateTimeEx::cbTimeZoneChange()
{
    RecomputeOffset();
    RefreshDisplay();
}

void TfrmSelectDateTimeEx::edtDateExit()
{
    const QString text = edtDate->text();
    if (text.trimmed().isEmpty()) {
        SetDatePart(0);
        return;
    }
    try {
        SetDatePart(ExStrToDate(text, FVDatePart));
    } catch (const std::exception& e) {
        // The date stays as it was; the reason is shown as the program shows errors.
        RefreshDisplay();
        MessageDlg(QString::fromUtf8(e.what()), mtError, MsgDlgBtn(mbOK));
    }
}

void TfrmSelectDateTimeEx::edtTimeExit()
{
    const QString text = edtTime->text();
    if (text.trimmed().isEmpty()) {
        SetTimePart(0);
        return;
    }
    const TDateTime t = ExStrToTime(text, false);
    if (t == 0) {
        RefreshDisplay();
        MessageDlg(StrTimeNotValid, mtError, MsgDlgBtn(mbOK));
        return;
    }
    SetTimePart(t);
}

void TfrmSelectDateTimeEx::edtTZOExit()
{
    const QString text = edtTZO->text();
    TDateTime t = 0;
    if (text.size() > 1 && TryStrToTime(text.mid(1), t, FormatSettings())) {
        int h, n, s, ms;
        DecodeTime(t, h, n, s, ms);
        const int minutes = h * 60 + n;
        SetTZOPart(std::int16_t(text.contains(u'-') ? -minutes : minutes));
        return;
    }
    RefreshDisplay();
}

void TfrmSelectDateTimeEx::mcDateClick()
{
    SetDatePart(QDateToDateTime(mcDate->selectedDate()));
}

void TfrmSelectDateTimeEx::udDateChangingEx(int Direction)
{
    SetDatePart(FVDatePart + (Direction > 0 ? 1 : -1));
}

void TfrmSelectDateTimeEx::udTimeChangingEx(int Direction)
{
    const std::int64_t day = MSecsPerDayInt;
    std::int64_t ms = std::llround(FVTimePart * MSecsPerDay) + (Direction > 0 ? 3600000 : -3600000);
    if (ms < 0)
        ms += day;  // 23 hours with the same minutes and seconds
    else if (ms >= day)
        ms -= day;
    SetTimePart(double(ms) / MSecsPerDay);
}

void TfrmSelectDateTimeEx::udTZOChangingEx(int Direction)
{
    int v = FVTZOPart + (Direction > 0 ? 30 : -30);
    if (v < -MaxTZO)
        v = MaxTZO;
    else if (v > MaxTZO)
        v = -MaxTZO;
    SetTZOPart(std::int16_t(v));
}

void TfrmSelectDateTimeEx::keyPressEvent(QKeyEvent* Event)
{
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextChild(); return;
    case Qt::Key_Escape: done(mrCancel); return;
    default: QDialog::keyPressEvent(Event);
    }
}

bool TfrmSelectDateTimeEx::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (Watched == edtDate)
                edtDateExit();
            else if (Watched == edtTime)
                edtTimeExit();
            else if (Watched == edtTZO)
                edtTZOExit();
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmSelectDateTimeEx::showEvent(QShowEvent* Event)
{
    // The drop-down list is twice as wide as the combo.
    cbTimeZone->view()->setMinimumWidth(2 * cbTimeZone->width());
    QDialog::showEvent(Event);
}
