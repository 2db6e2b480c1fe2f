#include "cache_gas_komponente.h"

#include "cache_einheiten.h"
#include "cache_gas_code.h"
#include "record_columns.h"

#include "conversions.h"
#include "exceptions.h"
#include "query_x.h"
#include "records/records_test_spec.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QTextStream>

#include <cmath>

TDCacheGasKomponente::TDCacheGasKomponente(TDDBBase& DBBase, TTabChangeRegistry& Registry)
    : TDCache(DBBase, Registry, QStringLiteral("GASKOMPONENTE"))
{
    SetCacheZeitPruefIntervall(0.9993055555555556);
}

const std::vector<TCatalogueColumn>& TDCacheGasKomponente::Columns()
{
    static const std::vector<TCatalogueColumn> columns = {
        {"GasPra", "GasPra"},   {"SubNr", "SubNr"},     {"Fuellfolge", "Fuellfolge"}, {"GasChem", "GasChem"},
        {"Prozentanteil", "Prozentanteil"}, {"Gewicht", "Gewicht"}, {"Vakuum", "Vakuum"}, {"ToleranzProz", "ToleranzProz"}};
    return columns;
}

void TDCacheGasKomponente::CreateSelectType(QStringList& SQL)
{
    SQL = QStringList{u"select "_qs + RecordColumns::SelectList(Columns()), u"from GasKomponente"_qs};
}

void TDCacheGasKomponente::CreateSelectSort(QStringList& SQL)
{
    SQL << QStringLiteral("order by GasPra,SubNr,Fuellfolge");
}

TGASKOMPONENTE TDCacheGasKomponente::GetGasKomponenteSQL(const TQueryX& _qSQL) const
{
    TGASKOMPONENTE k;
    k.Init();
    RecordColumns::Read(_qSQL, Columns(), k);
    return k;
}

void TDCacheGasKomponente::LoadFromQuery(TQueryX& q)
{
    q.Open();
    TArrayGasKomponente rows;
    while (!q.Eof()) {
        rows.Items.push_back(GetGasKomponenteSQL(q));
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    VList = std::move(rows);
}

void TDCacheGasKomponente::PrepareCache()
{
    VList.SortKompoList();
    VByGas.clear();
    for (const TGASKOMPONENTE& k : VList.Items)
        if (k.Fuellfolge >= 1)
            VByGas[k.GasPra.Content()].Items.push_back(k);
    // A gas code without a component at filling place 1 lists none.
    for (auto it = VByGas.begin(); it != VByGas.end();)
        it = it->Items.front().Fuellfolge == 1 ? std::next(it) : VByGas.erase(it);
}

void TDCacheGasKomponente::ClearCache()
{
    VList.Init();
    VByGas.clear();
}

void TDCacheGasKomponente::LadeKompoListe(TArrayGasKomponente& KoListe, const QString& GasNum)
{
    KoListe = ReadLocked([&] { return VByGas.value(GasNum.left(9)); });
}

void TDCacheGasKomponente::InsertGASKOMPONENTE(const TGASKOMPONENTE& _Satz)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        q.ClearAdd();
        q.SetTableName(QStringLiteral("GasKomponente"));
        q.AddStr(QStringLiteral("GasPra"), _Satz.GasPra.Content());
        q.AddLong(QStringLiteral("Fuellfolge"), _Satz.Fuellfolge);
        q.AddStr(QStringLiteral("GasChem"), _Satz.GasChem.Content());
        q.AddNum(QStringLiteral("Prozentanteil"), _Satz.Prozentanteil);
        q.AddNum(QStringLiteral("Gewicht"), _Satz.Gewicht);
        q.AddNum(QStringLiteral("Vakuum"), _Satz.Vakuum);
        q.AddNum(QStringLiteral("ToleranzProz"), _Satz.ToleranzProz);
        q.SetHistoryKey(_Satz.GetHistoryKey());
        q.SetHistoryWhere(u"Gaspra = "_qs + Quoted(q, _Satz.GasPra.Content()) + u" and Fuellfolge = "_qs
                          + QString::number(_Satz.Fuellfolge));
    }
    ExecInsertHistory();
}

void TDCacheGasKomponente::DeleteGASKOMPONENTE(const QString& _Gasart)
{
    {
        QMutexLocker l(&QueryLock());
        TQueryX& q = Query();
        const QString condition = u"Gaspra = "_qs + Quoted(q, _Gasart);
        q.ClearAdd();
        q.SetHistoryKey(_Gasart);
        q.SetHistoryWhere(condition);
        q.SetStoreHistory(true);
        try {
            q.DeleteToHistory(QStringLiteral("GASKOMPONENTE"), u"where "_qs + condition);
            q.SQL() = QStringList{u"delete from GASKOMPONENTE"_qs, u"where "_qs + condition};
            q.ExecSQL();
        } catch (...) {
            q.SetStoreHistory(false);
            throw;
        }
        q.SetStoreHistory(false);
    }
    AfterDelete(0, QString());
}

void TDCacheGasKomponente::WriteGasKomponenteToFTX(QTextStream& _File, const QString& _Suffix,
                                                  const TGASKOMPONENTE& _GasKompo)
{
    const auto line = [&](const char* Name, const QString& Value) {
        _File << QString::fromLatin1(Name) << _Suffix << u'=' << Value << u'\n';
    };
    line("GC_GASCODE", _GasKompo.GasPra.Content());
    line("GC_COMPONENT", _GasKompo.GasChem.Content());
    line("GC_PERCENT", rtoa0(_GasKompo.Prozentanteil, 0, -1));
    line("GC_WEIGHT", rtoa0(_GasKompo.Gewicht, 0, -1));
    line("GC_SEQUENCE", itoa0(_GasKompo.Fuellfolge, 0));
    line("GC_VACUUM", rtoa0(_GasKompo.Vakuum, 0, -1));
    line("GC_TOLERANCE", rtoa0(_GasKompo.ToleranzProz, 0, -1));
    if (_File.status() != QTextStream::Ok)
        throw Exception(QStringLiteral("The print data of the gas components could not be written."));
}

// Filling amounts ----------------------------------------------------------------------

double TDCacheGaspra::CalcGasart(TArrayGasKomponente& KoListe, double _FillPressure, double Kompress, double VolM3,
                                 double& GesGew, double& SumM3)
{
    GesGew = 0;
    SumM3 = Kompress * VolM3 * (_FillPressure / 200);
    double percent = 0;
    for (TGASKOMPONENTE& k : KoListe.Items) {
        const double weight = FGasChemWeight ? FGasChemWeight(k.GasChem.Content()) : 0;
        k.Gewicht = SumM3 * k.Prozentanteil / 100 * weight;
        GesGew += k.Gewicht;
        percent += k.Prozentanteil;
    }
    return percent;
}

TWertUnit TDCacheGaspra::CalcFillingAmount(std::int32_t _NumCylinders, double _FillingAmount, const TBEHTEST& _BehTest)
{
    if (!FEinheiten || !FKomponenten)
        throw Exception(QStringLiteral("TDCacheGaspra.CalcFillingAmount: units or components missing"));
    TDCacheEinheiten& units = *FEinheiten;
    TWertUnit result;
    result.Init();
    const auto factorError = [](const TMEEINHEIT& u) {
        return Exception(u"Conversion factor for unit \""_qs + u.me_MeKey.Content() + u"\" may not be 0!"_qs);
    };
    const auto reportError = [](const TMEEINHEIT& u) {
        return Exception(u"Unexpected report unit ("_qs + u.me_MeKey.Content() + u")!"_qs);
    };
    const auto convert = [&](const QString& from, const QString& to, double v) {
        double r = v;
        units.ConvertUnitValue(from, to, v, r);
        return r;
    };
    const TMEEINHEIT fu = units.SelectMEEINHEITCache(_BehTest.b_FuellEinh.Content());
    if (fu.me_MeKey.Content().isEmpty())
        throw Exception(QStringLiteral("Filling Unit missing."));
    const TMEEINHEIT cu = units.SelectMEEINHEITCache(_BehTest.MeEinheit.Content());
    TMEEINHEIT ru;
    ru.Init();
    if (!fu.me_Berichtseinheit.Content().isEmpty())
        ru = units.SelectMEEINHEITCache(fu.me_Berichtseinheit.Content());
    const TMEEINHEIT ref = fu.mw_IsReferenz ? fu : units.SearchReference(fu);
    const bool noAmount = std::fabs(_FillingAmount) <= 1e-12;
    const double v = !noAmount ? _FillingAmount
                     : fu.me_PhysUnit == umPressure ? _BehTest.b_FuellGr
                                                    : _NumCylinders * _BehTest.b_FuellGr;
    if (fu.me_MeKey.Content() == ru.me_MeKey.Content()) {
        result.wu_Value = v;
        result.wu_Unit = ru.me_MeKey.Content();
        return result;
    }
    double r = v;
    if (!fu.mw_IsReferenz) {
        if (fu.mw_Factor == 0)
            throw factorError(fu);
        r = convert(fu.me_MeKey.Content(), ref.me_MeKey.Content(), v);
    }
    const auto components = [&](double pressure, double kompress, double& gesGew, double& sumM3) {
        TArrayGasKomponente list;
        FKomponenten->LadeKompoListe(list, _BehTest.GasPra.Content());
        CalcGasart(list, pressure, kompress, 10, gesGew, sumM3);
    };
    if (fu.me_PhysUnit == umWeight || fu.me_PhysUnit == umVolume) {
        if (ru.me_MeKey.Content().isEmpty())
            ru = ref;
        if (ru.me_MeKey.Content() == u"01"_qs || ru.me_PhysUnit != fu.me_PhysUnit) {
            const TGasart gas = SelectGasPraCache(_BehTest.GasPra.Content());
            double gesGew = 0, sumM3 = 0;
            components(200, gas.Kompress200, gesGew, sumM3);
            if (ru.me_MeKey.Content() == u"01"_qs) {
                if (fu.me_PhysUnit != umVolume)
                    throw reportError(ru);
                result.wu_Value = sumM3 / 50 * convert(ref.me_MeKey.Content(), u"02"_qs, r);
            } else {
                if (ru.me_PhysUnit != umWeight)
                    throw reportError(ru);
                result.wu_Value = _NumCylinders * convert(u"03"_qs, ru.me_MeKey.Content(), gesGew);
            }
        } else {
            if (ru.mw_Factor == 0)
                throw factorError(ru);
            result.wu_Value = r * ru.mw_Factor;
        }
    } else if (fu.me_PhysUnit == umPressure) {
        if (ru.me_MeKey.Content().isEmpty())
            ru = units.SelectMEEINHEITCache(u"01"_qs);
        if (cu.me_MeKey.Content() == ru.me_MeKey.Content() && noAmount) {
            result.wu_Value = _NumCylinders * _BehTest.BehGroesse;
        } else {
            const TGasart gas = SelectGasPraCache(_BehTest.GasPra.Content());
            const double p = convert(ref.me_MeKey.Content(), u"10"_qs, r);
            const double kompress = p < 175 ? gas.Kompress150 : p < 250 ? gas.Kompress200 : gas.Kompress300;
            if (cu.me_PhysUnit != umVolume)
                throw Exception(u"Range unit for \""_qs + _BehTest.GasPra.Content() + u'-' + _BehTest.BEHKLA.Content()
                                + u'-' + _BehTest.BEHTYP.Content() + u"\" has to be a volume unit!"_qs);
            const double c = convert(cu.me_MeKey.Content(), u"02"_qs, _BehTest.BehGroesse);
            double gesGew = 0, sumM3 = 0;
            components(p, kompress, gesGew, sumM3);
            if (cu.mw_Factor == 0)
                throw factorError(cu);
            if (ru.me_MeKey.Content() == u"01"_qs)
                result.wu_Value = c * (sumM3 / 50) * _NumCylinders;
            else if (ru.me_PhysUnit == umWeight)
                result.wu_Value = gesGew / 50 * c * _NumCylinders * ru.mw_Factor;
            else
                throw reportError(ru);
        }
    } else {
        throw Exception(u"Unexpected filling unit ("_qs + fu.me_MeKey.Content() + u")!"_qs);
    }
    result.wu_Unit = ru.me_MeKey.Content();
    return result;
}
