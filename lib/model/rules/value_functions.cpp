#include "value_functions.h"

#include "conversions.h"
#include "date_formats.h"
#include "error_log.h"
#include "exceptions.h"

#include <QDate>

namespace {

// The text from Pos up to the next Delimiter (or the end); Pos moves behind it.
QString ReadUpTo(const QString& Text, int& Pos, QChar Delimiter)
{
    if (Pos >= Text.size()) {
        Pos = Text.size();
        return QString();
    }
    const int at = Text.indexOf(Delimiter, Pos);
    const QString part = at >= 0 ? Text.mid(Pos, at - Pos) : Text.mid(Pos);
    Pos = at >= 0 ? at + 1 : Text.size();
    return part;
}

// A value that counts for COUNT, DISTINCT and MIN: a number other than 0, or another
// value that differs from the empty text.
bool IsSet(const TExprValue& Value)
{
    if (Value.IsNumber())
        return Value.AsFloat() != 0;
    if (Value.IsEmpty())
        return false;
    return Value.Kind != TExprValue::ekText || !Value.Text.isEmpty();
}

// The month-shifted date, keeping the day (clamped to the month's last) and the time.
TDateTime ShiftMonths(TDateTime Value, int Months)
{
    const QDate date = DateTimeToQDate(Value);
    if (!date.isValid())
        return Value;
    return CombineDateTime(QDateToDateTime(date.addMonths(Months)), TimeOf(Value));
}

}  // namespace

int CompareExprValues(const TExprValue& A, const TExprValue& B)
{
    auto sign = [](double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); };
    if (A.IsEmpty() && B.IsEmpty())
        return 0;
    if (A.IsText() && (B.IsText() || B.IsEmpty()))
        return sign(A.Text.compare(B.Text));
    if (B.IsText() && A.IsEmpty())
        return sign(QString().compare(B.Text));
    // Numbers, dates, and a text against either: numerically.
    return sign(A.AsFloat() - B.AsFloat());
}

// TValueFunction -------------------------------------------------------------------------

TValueFunction::~TValueFunction() = default;

std::unique_ptr<TValueFunction> TValueFunction::CreateFunction(const TCustomPruefExpression* PruefExpr,
                                                               const QString& _FktName)
{
    if (_FktName == u"SUBSTRING"_qs)
        return std::make_unique<TSubStrFunction>(PruefExpr);
    if (_FktName == u"INCMONTH"_qs)
        return std::make_unique<TIncMonthFunction>(PruefExpr);
    if (_FktName == u"COUNT"_qs)
        return std::make_unique<TCountFunction>(PruefExpr);
    if (_FktName == u"DISTINCT"_qs)
        return std::make_unique<TDistinctFunction>(PruefExpr);
    if (_FktName == u"DISTINCTALL"_qs)
        return std::make_unique<TDistinctAllFunction>(PruefExpr);
    if (_FktName == u"MIN"_qs)
        return std::make_unique<TMinFunction>(PruefExpr);
    if (_FktName == u"MINALL"_qs)
        return std::make_unique<TMinAllFunction>(PruefExpr);
    if (_FktName == u"MAX"_qs)
        return std::make_unique<TMaxFunction>(PruefExpr);
    return std::make_unique<TInvalidFunction>(PruefExpr, _FktName);
}

TExprValue TValueFunction::Execute(const IPruefObject* _reference, const TExprValue& _OldVal) const
{
    if (FNextFunction)
        return Calculate(_reference, FNextFunction->Execute(_reference, _OldVal));
    return Calculate(_reference, _OldVal);
}

bool TValueFunction::Check(QString& _Title) const
{
    const bool valid = ParamsValid();
    if (!valid) {
        if (!_Title.isEmpty())
            _Title += u", "_qs;
        _Title += FunctionTitle();
    }
    if (FNextFunction)
        return valid && FNextFunction->Check(_Title);
    return valid;
}

bool TValueFunction::ContainsAggregat() const
{
    return IsAggregate() || (FNextFunction && FNextFunction->IsAggregate());
}

int TValueFunction::NextParam(QString& Args, const QString& Whole)
{
    int depth = 0;
    for (int i = 0; i < Whole.size(); ++i) {
        const QChar c = Whole.at(i);
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            Args = Whole.left(i);
            return i + 1;
        }
    }
    Args = Whole;
    const int open = Whole.lastIndexOf(u'(');
    return open >= 0 ? open + 1 : 0;
}

// SUBSTRING and INCMONTH -----------------------------------------------------------------

void TSubStrFunction::ParseParams(QString& Args)
{
    const QString whole = Args;
    int pos = NextParam(Args, whole);
    VStartIdx = atoi(ReadUpTo(whole, pos, u','));
    VCount = atoi(ReadUpTo(whole, pos, u','));
}

TExprValue TSubStrFunction::Calculate(const IPruefObject*, const TExprValue& Input) const
{
    const QString text = Input.AsText();
    if (VStartIdx < 1 || VCount < 1)
        return TExprValue::FromText(QString());
    return TExprValue::FromText(text.mid(VStartIdx - 1, VCount));
}

void TIncMonthFunction::ParseParams(QString& Args)
{
    const QString whole = Args;
    int pos = NextParam(Args, whole);
    VMonthInc = atoi(ReadUpTo(whole, pos, u','));
}

TExprValue TIncMonthFunction::Calculate(const IPruefObject*, const TExprValue& Input) const
{
    if (Input.IsFloatOrDate())
        return TExprValue::FromDate(ShiftMonths(Input.Num, VMonthInc));
    const QString text = Input.AsText();
    TDateTime date = 0;
    bool ok = text.size() == 6;
    for (const QChar c : text)
        ok = ok && c.isDigit();
    if (!(ok && TryEncodeDate(text.left(4).toInt(), text.mid(4, 2).toInt(), 1, date))) {
        ToErrorLog(u"Ungültiger JM-String: "_qs + text + u" Erwartetes Format YYYYMM"_qs, 0);
        date = 0;
    }
    int y = 0, m = 0, d = 0;
    DecodeDate(ShiftMonths(date, VMonthInc), y, m, d);
    return TExprValue::FromText(QStringLiteral("%1%2").arg(y, 4, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')));
}

// List functions ------------------------------------------------------------------------

void TAggregateFunction::ParseParams(QString& Args)
{
    const QString whole = Args;
    int pos = NextParam(Args, whole);
    VField = ReadUpTo(whole, pos, u',');
}

TExprValue TAggregateFunction::Execute(const IPruefObject* _reference, const TExprValue& _OldVal) const
{
    return Calculate(_reference, _OldVal);
}

TExprValue TAggregateFunction::Calculate(const IPruefObject* _reference, const TExprValue& Input) const
{
    QStringList path = VField.split(u'.');
    const QString element = path.takeLast();
    const IPruefObject* object = _reference;
    for (const QString& part : path) {
        if (!object)
            break;
        object = object->GetChildObject(part);
    }
    if (!object || !object->IsList())
        return Input;
    TAccumulator acc;
    for (int i = 0; i < object->ItemCount(); ++i) {
        const IPruefObject* item = object->Item(i);
        TExprValue value;
        if (item)
            item->GetPropValue(element, value);
        if (FNextFunction)
            value = FNextFunction->Execute(_reference, value);
        AddValue(acc, value);
    }
    return AggregateResult(acc);
}

void TCountFunction::AddValue(TAccumulator& Acc, const TExprValue& Value) const
{
    if (IsSet(Value))
        ++Acc.Count;
}

TExprValue TCountFunction::AggregateResult(const TAccumulator& Acc) const
{
    return TExprValue::FromInt(Acc.Count);
}

bool TDistinctFunction::Counts(const TExprValue& Value) const
{
    return IsSet(Value);
}

void TDistinctFunction::AddValue(TAccumulator& Acc, const TExprValue& Value) const
{
    if (Counts(Value))
        Acc.Seen.insert(Value.AsText().toUpper());
}

TExprValue TDistinctFunction::AggregateResult(const TAccumulator& Acc) const
{
    return TExprValue::FromInt(Acc.Seen.size());
}

void TMinFunction::AddValue(TAccumulator& Acc, const TExprValue& Value) const
{
    if (LeaveOutZero() && !IsSet(Value))
        return;
    if (Acc.Initial || CompareExprValues(Value, Acc.Value) < 0) {
        Acc.Value = Value;
        Acc.Initial = false;
    }
}

void TMaxFunction::AddValue(TAccumulator& Acc, const TExprValue& Value) const
{
    if (CompareExprValues(Acc.Value, TExprValue()) == 0 || CompareExprValues(Value, Acc.Value) > 0)
        Acc.Value = Value;
}

// Splitting ------------------------------------------------------------------------------

std::unique_ptr<TValueFunction> ParseValueFunction(const TCustomPruefExpression* PruefExpr, const QString& Text,
                                                   QString& Inner)
{
    const int open = Text.indexOf(u'(');
    if (open <= 0) {
        Inner = Text;
        return nullptr;
    }
    const int close = Text.lastIndexOf(u')');
    QString args = close > open ? Text.mid(open + 1, close - open - 1) : QString();
    std::unique_ptr<TValueFunction> function = TValueFunction::CreateFunction(PruefExpr, Text.left(open).toUpper());
    function->ParseParams(args);
    function->SetNextFunction(ParseValueFunction(PruefExpr, args, Inner));
    return function;
}
