// A stored rule of ten conditions, parsed once and evaluated against one cylinder's
// properties: evaluations per second. Also the parse of the same text.

#include "rules/pruef_expression.h"

#include "date_time.h"

#include <benchmark/benchmark.h>

namespace {

const QString TenConditions = QStringLiteral(
    "(GASART = 'N2') AND (STATUS IN 1,2,3) AND NOT (DRUCK < 150) AND (SUBSTRING(BARCODE,1,2) = '55') "
    "AND (NAME LIKE 'AB*') AND ((CCODE = 'DE') OR (CCODE = 'AT')) AND (BUILDMONTH >= 199001) "
    "AND (NEXTTEST >= INCMONTH(NOW,-600)) AND (TARA > 10,5) AND (OWNER.NAME <> 'X')");

struct TCylinder {
    TPruefPropertyBag Cylinder;
    TPruefPropertyBag Owner;

    TCylinder()
    {
        Cylinder.SetValue(u"GASART"_qs, TExprValue::FromText(u"N2"_qs));
        Cylinder.SetValue(u"STATUS"_qs, TExprValue::FromInt(2));
        Cylinder.SetValue(u"DRUCK"_qs, TExprValue::FromFloat(200));
        Cylinder.SetValue(u"BARCODE"_qs, TExprValue::FromText(u"55ABC123"_qs));
        Cylinder.SetValue(u"NAME"_qs, TExprValue::FromText(u"Abc"_qs));
        Cylinder.SetValue(u"CCODE"_qs, TExprValue::FromText(u"AT"_qs));
        Cylinder.SetValue(u"BUILDMONTH"_qs, TExprValue::FromText(u"201903"_qs));
        Cylinder.SetValue(u"NEXTTEST"_qs, TExprValue::FromDate(EncodeDate(2030, 1, 1)));
        Cylinder.SetValue(u"TARA"_qs, TExprValue::FromFloat(50.5));
        Owner.SetValue(u"NAME"_qs, TExprValue::FromText(u"Acme"_qs));
        Cylinder.SetChild(u"OWNER"_qs, &Owner);
    }
};

void BM_EvaluateTenConditions(benchmark::State& State)
{
    const TCylinder c;
    TPruefExpression e;
    e.ParseString(TenConditions);
    if (!e.CheckExpression(&c.Cylinder, true)) {
        State.SkipWithError("the sample cylinder does not meet the rule");
        return;
    }
    for (auto _ : State)
        benchmark::DoNotOptimize(e.CheckExpression(&c.Cylinder, true));
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_EvaluateTenConditions);

void BM_ParseTenConditions(benchmark::State& State)
{
    for (auto _ : State) {
        TPruefExpression e;
        e.ParseString(TenConditions);
        benchmark::DoNotOptimize(e.IsEmpty());
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_ParseTenConditions);

}  // namespace
