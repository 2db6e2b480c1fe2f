#include "pruef_expression.h"

#include "value_functions.h"

#include "conversions.h"
#include "error_log.h"
#include "exceptions.h"
#include "tools.h"

#include <QDate>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Upper case for the letters a to z only, as stored rules were always read.
QString UpperAZ(const QString& Text)
{
    QString result = Text;
    for (QChar& c : result)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return result;
}

// The index of the ")" that closes the first bracket level; -1 when there is none.
int ClosingBracket(const QString& Text)
{
    const int idx = GetClosingBracketIdx(Text);
    return idx >= 1 && idx <= Text.size() ? idx - 1 : -1;
}

// "YYYYMM" + "01" read as a date; false when it is none.
bool MonthTextToDate(const QString& Text, TDateTime& Date)
{
    if (Text.size() != 6)
        return false;
    for (const QChar c : Text)
        if (!c.isDigit())
            return false;
    return TryEncodeDate(Text.left(4).toInt(), Text.mid(4, 2).toInt(), 1, Date);
}

QString DateToMonthText(TDateTime Value)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(Value, y, m, d);
    return QStringLiteral("%1%2").arg(y, 4, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0'));
}

bool MaskSetMatches(QChar c, const QString& Set)
{
    bool negate = false;
    int i = 0;
    if (!Set.isEmpty() && Set.at(0) == u'!') {
        negate = true;
        i = 1;
    }
    bool found = false;
    for (; i < Set.size(); ++i) {
        if (i + 2 < Set.size() && Set.at(i + 1) == u'-') {
            if (c >= Set.at(i) && c <= Set.at(i + 2))
                found = true;
            i += 2;
        } else if (Set.at(i) == c) {
            found = true;
        }
    }
    return found != negate;
}

bool MaskMatchFrom(const QString& t, int ti, const QString& m, int mi)
{
    while (mi < m.size()) {
        const QChar mc = m.at(mi);
        if (mc == u'*') {
            while (mi < m.size() && m.at(mi) == u'*')
                ++mi;
            if (mi == m.size())
                return true;
            for (int k = ti; k <= t.size(); ++k)
                if (MaskMatchFrom(t, k, m, mi))
                    return true;
            return false;
        }
        if (ti >= t.size())
            return false;
        if (mc == u'[') {
            const int close = m.indexOf(u']', mi + 1);
            if (close < 0)
                throw EConvertError(QStringLiteral("Invalid mask (%1)").arg(m));
            if (!MaskSetMatches(t.at(ti), m.mid(mi + 1, close - mi - 1)))
                return false;
            mi = close + 1;
        } else {
            if (mc != u'?' && mc != t.at(ti))
                return false;
            ++mi;
        }
        ++ti;
    }
    return ti == t.size();
}

}  // namespace

// TExprValue ---------------------------------------------------------------------------

QString TExprValue::AsText() const
{
    switch (Kind) {
    case ekEmpty:
        return QString();
    case ekInt:
    case ekBool:
        return QString::number(Int);
    case ekFloat:
        return rtoa(Num, 0, -1);
    case ekDate: {
        const QDateTime dt = DateTimeToQDateTime(Num);
        if (!dt.isValid())
            return rtoa(Num, 0, -1);
        return HasTimeOfDay(Num) ? dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                 : dt.toString(QStringLiteral("yyyy-MM-dd"));
    }
    case ekText:
        return Text;
    }
    return QString();
}

double TExprValue::AsFloat() const
{
    switch (Kind) {
    case ekEmpty:
        return 0;
    case ekInt:
    case ekBool:
        return static_cast<double>(Int);
    case ekFloat:
    case ekDate:
        return Num;
    case ekText: {
        double v = 0;
        if (!TryStrToRk(Text.trimmed(), v))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Text));
        return v;
    }
    }
    return 0;
}

// Objects ------------------------------------------------------------------------------

bool IPruefObject::HasProperty(const QString& Name) const
{
    TExprValue v;
    return GetPropValue(Name, v) || GetChildObject(Name) != nullptr;
}

bool TPruefPropertyBag::GetPropValue(const QString& Name, TExprValue& Value) const
{
    auto it = FValues.constFind(Name);
    if (it == FValues.constEnd())
        it = FValues.constFind(Name.toUpper());
    if (it == FValues.constEnd())
        return false;
    Value = *it;
    return true;
}

const IPruefObject* TPruefPropertyBag::GetChildObject(const QString& Name) const
{
    auto it = FChildren.constFind(Name);
    if (it == FChildren.constEnd())
        it = FChildren.constFind(Name.toUpper());
    return it == FChildren.constEnd() ? nullptr : *it;
}

// Operators ----------------------------------------------------------------------------

const QStringList CompareOperators = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="),
                                      QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("="),
                                      QStringLiteral("IN"), QStringLiteral("LIKE")};

bool IsValidCompareOp(const QString& Op)
{
    return std::any_of(CompareOperators.begin(), CompareOperators.end(),
                       [&](const QString& o) { return o.compare(Op, Qt::CaseInsensitive) == 0; });
}

bool MatchesMask(const QString& Text, const QString& Mask)
{
    return MaskMatchFrom(Text.toUpper(), 0, Mask.toUpper(), 0);
}

// TValueRef ----------------------------------------------------------------------------

TValueRef::TValueRef() = default;
TValueRef::~TValueRef() = default;
TValueRef::TValueRef(TValueRef&&) noexcept = default;
TValueRef& TValueRef::operator=(TValueRef&&) noexcept = default;

void TValueRef::Parse(const QString& Text, const TCustomPruefExpression* Owner)
{
    Functions = ParseValueFunction(Owner, Text, Inner);
    Path = Inner.split(u'.');
    Name = Path.takeLast();
}

void TValueRef::ParsePlain(const QString& Text)
{
    Functions.reset();
    Inner = Text;
    Path = Inner.split(u'.');
    Name = Path.takeLast();
}

// TCustomPruefExpression ---------------------------------------------------------------

TCustomPruefExpression::TCustomPruefExpression() = default;

TCustomPruefExpression::~TCustomPruefExpression()
{
    // A long chain is freed node by node, not by recursion.
    std::unique_ptr<TCustomPruefExpression> next = std::move(FNextExpr);
    while (next)
        next = std::move(next->FNextExpr);
}

void TCustomPruefExpression::ParseString(const QString& _expression)
{
    VParallelExpr.reset();
    FNextExpr.reset();
    FNot = false;
    TCustomPruefExpression* node = this;
    QString text = UpperAZ(_expression);
    for (;;) {
        const int end = ClosingBracket(text);
        node->ParseSingle(end >= 0 ? text.left(end + 1) : text);
        const QString rest = end >= 0 ? text.mid(end + 1).trimmed() : QString();
        if (rest.isEmpty())
            break;
        std::unique_ptr<TCustomPruefExpression> next = node->NewExpression();
        next->FOnCheckField = FOnCheckField;
        next->FTag = FTag;
        node->FNextExpr = std::move(next);
        node = node->FNextExpr.get();
        text = rest;
    }
}

void TCustomPruefExpression::ParseSingle(const QString& Single)
{
    VParallelExpr.reset();
    FNot = false;
    const int open = Single.indexOf(u'(');
    QString prefix = open >= 0 ? Single.left(open) : QString();
    const int notPos = prefix.indexOf(QStringLiteral("NOT"));
    if (notPos >= 0) {
        FNot = true;
        prefix.truncate(notPos);
    }
    prefix = prefix.trimmed();
    if (prefix == u"XOR"_qs)
        FOperator = OP_XOR;
    else if (prefix == u"OR"_qs)
        FOperator = OP_OR;
    else if (prefix.isEmpty() || prefix == u"AND"_qs)
        FOperator = OP_AND;
    else
        FOperator = OP_UNKNOWN;

    const int close = Single.lastIndexOf(u')');
    QString comparison = open >= 0 && close > open ? Single.mid(open + 1, close - open - 1) : QString();
    if (comparison.startsWith(u'(')) {
        int inner = ClosingBracket(comparison);
        if (inner < 0)
            inner = comparison.size();
        const QString group = comparison.mid(inner + 1);
        // A bracketed comparison with nothing after it is the comparison alone.
        if (!group.trimmed().isEmpty()) {
            VParallelExpr = NewExpression();
            VParallelExpr->FOnCheckField = FOnCheckField;
            VParallelExpr->FTag = FTag;
            VParallelExpr->ParseString(group);
        }
        comparison = comparison.mid(1, inner - 1);
    }

    comparison = comparison.trimmed();
    const QString kept = comparison;
    QString work = comparison;
    work.remove(u' ');
    QString found;
    int foundAt = -1;
    for (const QString& op : CompareOperators) {
        foundAt = work.indexOf(op);
        if (foundAt >= 0) {
            found = op;
            break;
        }
    }
    if (found == u"IN"_qs || found == u"LIKE"_qs) {
        work = kept;
        while (work.contains(u"  "_qs))
            work.replace(u"  "_qs, u" "_qs);
    } else if (foundAt >= 0) {
        work = work.left(foundAt) + u' ' + found + u' ' + work.mid(foundAt + found.size());
    }
    const int b1 = work.indexOf(u' ');
    FFeld = b1 >= 0 ? work.left(b1) : work;
    FCompareOp.clear();
    FWert.clear();
    if (b1 >= 0) {
        const int b2 = work.indexOf(u' ', b1 + 1);
        FCompareOp = b2 >= 0 ? work.mid(b1 + 1, b2 - b1 - 1) : work.mid(b1 + 1);
        if (b2 >= 0) {
            FWert = work.mid(b2 + 1);
            const int tab = FWert.indexOf(u'\t');
            if (tab >= 0)
                FWert.truncate(tab);
        }
    }

    FOpKind = coInvalid;
    static const TCompareOpKind kinds[] = {coNE, coLE, coGE, coLT, coGT, coEQ, coIN, coLIKE};
    for (int i = 0; i < CompareOperators.size(); ++i)
        if (CompareOperators.at(i).compare(FCompareOp, Qt::CaseInsensitive) == 0)
            FOpKind = kinds[i];

    FFieldRef.Parse(FFeld, this);
    FValueRef.Parse(FWert, this);
    FInListText = FWert;
    FInListText.remove(u'\'');
    FInListItems = SplitInList(FInListText);
    FInListRefs.clear();
    FInListRefs.resize(static_cast<std::size_t>(FInListItems.size()));
    for (int i = 0; i < FInListItems.size(); ++i)
        FInListRefs[static_cast<std::size_t>(i)].ParsePlain(FInListItems.at(i));
}

bool TCustomPruefExpression::CheckExpression(const IPruefObject* _referenz, bool _start) const
{
    bool result = _start;
    for (const TCustomPruefExpression* node = this; node; node = node->GetNextExpr())
        result = node->Evaluate(_referenz, result);
    return result;
}

bool TCustomPruefExpression::Evaluate(const IPruefObject* _referenz, bool PrevResult) const
{
    bool result = false;
    try {
        TExprValue field = GetFieldValue(_referenz, FFieldRef);
        if (field.IsText())
            field.Text = field.Text.toUpper();
        result = CompareValue(_referenz, field);
    } catch (const std::exception& e) {
        // A function that could not reduce its values: the comparison is false.
        ToErrorLog(u"Exception in PruefExpr.CompareValue: "_qs + ExceptionClassName(e) + u"; "_qs + ExceptionMessage(e), 0);
    }
    if (VParallelExpr)
        result = VParallelExpr->CheckExpression(_referenz, result);
    return CombineResult(PrevResult, result);
}

bool TCustomPruefExpression::CombineResult(bool PrevResult, bool NodeResult) const
{
    switch (FOperator) {
    case OP_AND:
        return PrevResult && NodeResult;
    case OP_OR:
        return PrevResult || NodeResult;
    case OP_XOR:
        return PrevResult != NodeResult;
    case OP_UNKNOWN:
        break;
    }
    return PrevResult;
}

TExprValue TCustomPruefExpression::GetFieldValue(const IPruefObject* _referenz, const TValueRef& Ref) const
{
    const IPruefObject* object = _referenz;
    for (const QString& part : Ref.Path) {
        if (!object)
            break;
        object = object->GetChildObject(part);
    }
    TExprValue value;
    if (!(object && object->GetPropValue(Ref.Name, value))) {
        if (Ref.Name.compare(u"NOW"_qs, Qt::CaseInsensitive) == 0)
            value = TExprValue::FromDate(GetNow());
        else
            value = TExprValue::FromText(Ref.Inner);
    }
    if (Ref.Functions)
        value = Ref.Functions->Execute(_referenz, value);
    return value;
}

TDateTime TCustomPruefExpression::GetNow() const
{
    // Reading the local clock costs a look at the zone files; within one millisecond (the
    // resolution of a date-time) the last reading of this thread serves.
    thread_local std::chrono::steady_clock::time_point read;
    thread_local TDateTime now = 0;
    const auto t = std::chrono::steady_clock::now();
    if (now == 0 || t - read >= std::chrono::milliseconds(1)) {
        now = Now();
        read = t;
    }
    return now;
}

bool TCustomPruefExpression::CompareValue(const IPruefObject* _referenz, const TExprValue& FieldValue) const
{
    TExprValue value = GetFieldValue(_referenz, FValueRef);
    if (value.IsText() && value.Text.contains(u'\''))
        value.Text.remove(u'\'');
    const bool result = CompareVariants(_referenz, value, FieldValue, FOpKind);
    return FNot ? !result : result;
}

bool TCustomPruefExpression::NumericCompare(double Field, double Value, TCompareOpKind Op)
{
    const double tolerance = std::max(1E-12, 1E-12 * std::min(std::fabs(Field), std::fabs(Value)));
    const bool same = std::fabs(Field - Value) <= tolerance;
    switch (Op) {
    case coEQ:
        return same;
    case coNE:
        return !same;
    case coLT:
        return !same && Field < Value;
    case coGT:
        return !same && Field > Value;
    case coLE:
        return same || Field < Value;
    case coGE:
        return same || Field > Value;
    default:
        return false;
    }
}

bool TCustomPruefExpression::PlainCompare(const TExprValue& Field, const TExprValue& Value, TCompareOpKind Op)
{
    const int c = CompareExprValues(Field, Value);
    switch (Op) {
    case coEQ:
        return c == 0;
    case coNE:
        return c != 0;
    case coLT:
        return c < 0;
    case coGT:
        return c > 0;
    case coLE:
        return c <= 0;
    case coGE:
        return c >= 0;
    default:
        return false;
    }
}

bool TCustomPruefExpression::CompareVariants(const IPruefObject* _referenz, const TExprValue& CompareValue,
                                             TExprValue FieldValue, TCompareOpKind Op) const
{
    try {
        if (CompareValue.IsFloatOrDate() && FieldValue.IsText() && FieldValue.Text.size() == 6) {
            TDateTime month = 0;
            if (!MonthTextToDate(FieldValue.Text, month))
                throw EConvertError(QStringLiteral("'%1' is not a valid month (YYYYMM)").arg(FieldValue.Text));
            FieldValue = TExprValue::FromDate(month);
        } else if (FieldValue.IsFloatOrDate() && CompareValue.IsText() && CompareValue.Text.size() == 6) {
            FieldValue = TExprValue::FromText(DateToMonthText(FieldValue.Num));
        } else if (CompareValue.IsFloatOrDate() && FieldValue.IsText() && FieldValue.Text.isEmpty()) {
            FieldValue = TExprValue::FromInt(0);
        }
        if (FieldValue.IsNumber() && Op != coIN && Op != coLIKE) {
            double value = 0;
            try {
                value = CompareValue.AsFloat();
            } catch (const std::exception& e) {
                ToErrorLog(ExceptionMessage(e) + u" - Can not compare \""_qs + CompareValue.AsText()
                               + u"\" as numeric value with field "_qs + FFeld,
                           0);
                value = 0;
            }
            return NumericCompare(FieldValue.AsFloat(), value, Op);
        }
        switch (Op) {
        case coIN:
            return CheckInList(_referenz, FieldValue, CompareValue);
        case coLIKE:
            return MatchesMask(FieldValue.AsText(), CompareValue.AsText());
        case coInvalid:
            return false;
        default:
            return PlainCompare(FieldValue, CompareValue, Op);
        }
    } catch (const std::exception& e) {
        ToErrorLog(u"Exception in PruefExpr.CompareValue: "_qs + ExceptionClassName(e) + u"; "_qs + ExceptionMessage(e), 0);
        return false;
    }
}

QStringList TCustomPruefExpression::SplitInList(const QString& Text)
{
    QString text = Text;
    const int open = text.indexOf(u'(');
    const int comma = text.indexOf(u',');
    if (open >= 0 && comma >= 0 && open < comma) {
        const int close = text.lastIndexOf(u')');
        text = close > open ? text.mid(open + 1, close - open - 1) : text.mid(open + 1);
    }
    QStringList items = text.split(u',');
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

bool TCustomPruefExpression::CheckInList(const IPruefObject* _referenz, const TExprValue& FieldValue,
                                         const TExprValue& ListValue) const
{
    const QString text = ListValue.AsText();
    auto matches = [&](const TValueRef& Ref) {
        return CompareVariants(_referenz, GetFieldValue(_referenz, Ref), FieldValue, coEQ);
    };
    if (text == FInListText)
        return std::any_of(FInListRefs.begin(), FInListRefs.end(), matches);
    // The list came from a property: split at the time of the comparison.
    const QStringList items = SplitInList(text);
    return std::any_of(items.begin(), items.end(), [&](const QString& Item) {
        TValueRef ref;
        ref.ParsePlain(Item);
        return matches(ref);
    });
}

// Checking -----------------------------------------------------------------------------

bool TCustomPruefExpression::CheckField(const QString& _Field) const
{
    return FOnCheckField ? FOnCheckField(_Field) : false;
}

bool TCustomPruefExpression::IsKnownValue(const QString& Text) const
{
    if (Text.isEmpty())
        return true;
    bool ok = false;
    QString number = Text;
    number.replace(u',', u'.');
    number.toDouble(&ok);
    if (ok)
        return true;
    if (Text.front() == u'\'' && Text.back() == u'\'')
        return true;
    return CheckField(Text);
}

void TCustomPruefExpression::VerifySingle(QStringList& _list, bool& Ok) const
{
    const QString prefix = u'"' + FFeld + u' ' + FCompareOp + u' ' + FWert + u"\": "_qs;
    auto fault = [&](const QString& Text) {
        _list << prefix + Text;
        Ok = false;
    };
    if (!IsValidCompareOp(FCompareOp))
        fault(u"Invalid comparison operator \""_qs + FCompareOp + u'"');
    if (FOperator == OP_UNKNOWN)
        fault(QStringLiteral("Unknown boolean operator (only AND, OR, XOR allowed)"));
    auto checkPart = [&](const TValueRef& Ref, const QString& Whole, const QString& PlainMessage) {
        if (Ref.Functions) {
            QString titles;
            if (!Ref.Functions->Check(titles))
                fault(u"Erronous call of function \""_qs + titles + u'"');
            if (!IsKnownValue(Ref.Inner))
                fault(u"Unknown field content \""_qs + Ref.Inner + u'"');
        } else if (!IsKnownValue(Whole)) {
            fault(PlainMessage + u'"' + Whole + u'"');
        }
    };
    checkPart(FFieldRef, FFeld, QStringLiteral("Unknown field content "));
    if (FCompareOp == u"IN"_qs)
        return;
    checkPart(FValueRef, FWert, QStringLiteral("Unknown value content "));
}

bool TCustomPruefExpression::VerifyExpression(QStringList& _list) const
{
    bool ok = true;
    for (const TCustomPruefExpression* node = this; node; node = node->FNextExpr.get()) {
        node->VerifySingle(_list, ok);
        if (node->VParallelExpr && !node->VParallelExpr->VerifyExpression(_list))
            ok = false;
    }
    return ok;
}

TSingleExpression TCustomPruefExpression::GetExpressionData() const
{
    TSingleExpression d;
    d.dbSQLField = FFeld;
    if (FFeld.startsWith(u"SUBSTRING("_qs)) {
        d.dbFieldSubStr = true;
        int pos = 11;
        QString part;
        IniParseString(FFeld, pos, u',', part);
        d.dbSQLField = part;
        IniParseString(FFeld, pos, u',', part);
        d.dbFieldSubStrIdx = atoi(part);
        IniParseString(FFeld, pos, u')', part);
        d.dbFieldSubStrCount = atoi(part);
    }
    d.dbValue = FWert;
    d.dbOperator = FCompareOp;
    switch (FOperator) {
    case OP_AND:
        d.dbBoolOperator = QStringLiteral("AND");
        break;
    case OP_OR:
        d.dbBoolOperator = QStringLiteral("OR");
        break;
    case OP_XOR:
        d.dbBoolOperator = QStringLiteral("XOR");
        break;
    case OP_UNKNOWN:
        break;
    }
    d.dbInvert = FNot;
    return d;
}

void TCustomPruefExpression::CheckExpressionForFields(const QString& _Prefix, QStringList& _fields) const
{
    auto take = [&](const QString& Part) {
        const QString key = _Prefix + u'.';
        const int at = Part.indexOf(key, 0, Qt::CaseInsensitive);
        if (at < 0)
            return;
        const int start = at + key.size();
        int end = Part.size();
        for (const QChar stop : {QChar(u','), QChar(u')')}) {
            const int p = Part.indexOf(stop, at);
            if (p >= 0 && p < end)
                end = p;
        }
        const QString name = Part.mid(start, std::max(0, end - start));
        if (!_fields.contains(name))
            _fields << name;
    };
    for (const TCustomPruefExpression* node = this; node; node = node->FNextExpr.get()) {
        take(node->GetExpressionData().dbSQLField);
        take(node->FWert);
        if (node->VParallelExpr)
            node->VParallelExpr->CheckExpressionForFields(_Prefix, _fields);
    }
}

void TCustomPruefExpression::SetOnCheckField(const TCheckFieldFunc& Value)
{
    for (TCustomPruefExpression* node = this; node; node = node->FNextExpr.get()) {
        node->FOnCheckField = Value;
        if (node->VParallelExpr)
            node->VParallelExpr->SetOnCheckField(Value);
    }
}

// TPruefExpression ---------------------------------------------------------------------

TPruefExpression* TPruefExpression::GetNextExpression() const
{
    return dynamic_cast<TPruefExpression*>(GetNextExpr());
}

std::unique_ptr<TCustomPruefExpression> TPruefExpression::NewExpression() const
{
    return std::make_unique<TPruefExpression>();
}
