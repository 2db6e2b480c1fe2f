// The detail rows of plant exits and returns, control and service bookings, barcode
// assignments and cylinder notes.

#include "query_x.h"
#include "storage/dm_fla_event.h"
#include "storage/dm_fla_event_sql.h"

using namespace fla_event_detail;

// WERKABGANG -----------------------------------------------------------------------------------

TWerkAbgang TDFlaEvent::SelectWERKABGANG(std::int32_t EVID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select EVID,FLAID,Datum,KundeNr,LFNummer,MZKenn,"),
                          QStringLiteral("RBuchung,RefKey,FlaNum,Datum_TZO"), QStringLiteral("from WERKABGANG"),
                          QStringLiteral("where EVID = ") + Num(EVID)};
    return SelectOne<TWerkAbgang>(q, [](const TQueryX& x) {
        const TFields& f = x.Fields();
        TWerkAbgang r;
        r.Init();
        r.EVID = f[0].AsInteger();
        r.FLAID = f[1].AsInteger();
        r.Datum = ReadDateTimeEx(f[2]);
        r.KundeNr = f[3].AsString();
        r.LFNummer = f[4].AsString();
        r.MZKenn = f[5].AsInteger();
        r.RBuchung = f[6].AsInteger() == 1;
        r.RefKey = f[7].AsString();
        r.PaletteNr = f[8].AsString();
        return r;
    });
}

void TDFlaEvent::InsertWERKABGANGQuery(TQueryX& _SQL, const TWerkAbgang& Satz, std::int32_t _TZID)
{
    TQueryX& q = _SQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("WERKABGANG"));
    q.AddIdentity(QStringLiteral("EVID"), Satz.EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddLong(QStringLiteral("FLAID"), Satz.FLAID);
    q.AddDateTimeEx(QStringLiteral("Datum"), WithoutMilliSeconds(Satz.Datum), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("KundeNr"), Satz.KundeNr);
    q.AddStr(QStringLiteral("LFNummer"), Satz.LFNummer);
    q.AddLong(QStringLiteral("MZKenn"), Satz.MZKenn);
    q.AddLong(QStringLiteral("RBuchung"), Satz.RBuchung ? 1 : 0);
    q.AddStr(QStringLiteral("RefKey"), Satz.RefKey);
    q.AddStr(QStringLiteral("FlaNum"), Satz.PaletteNr);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateWERKABGANG(const TWerkAbgang& Backup, const TWerkAbgang& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("WERKABGANG"));
    q.AddHistLong0(QStringLiteral("FLAID"), EdSatz.FLAID, Backup.FLAID);
    q.AddHistDateTimeEx0(QStringLiteral("Datum"), WithoutMilliSeconds(EdSatz.Datum), WithoutMilliSeconds(Backup.Datum),
                         _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("KundeNr"), EdSatz.KundeNr, Backup.KundeNr);
    q.AddHistStr0(QStringLiteral("LFNummer"), EdSatz.LFNummer, Backup.LFNummer);
    q.AddHistLong0(QStringLiteral("MZKenn"), EdSatz.MZKenn, Backup.MZKenn);
    q.AddHistBool(QStringLiteral("RBuchung"), EdSatz.RBuchung, Backup.RBuchung);
    q.AddHistStr0(QStringLiteral("RefKey"), EdSatz.RefKey, Backup.RefKey);
    q.AddHistStr0(QStringLiteral("FlaNum"), EdSatz.PaletteNr, Backup.PaletteNr);
    return ExecHistUpdate(q, QStringLiteral("EVID"), Backup.EVID, Backup.EVID);
}

// Werkruecklauf --------------------------------------------------------------------------------

void TDFlaEvent::CreateWerkRueckLaufFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral("WR.EVID,WR.FLAID,WR.Datum,WR.KundeNr,WR.KZ_Miete,WR.RSNummer,")
        << QStringLiteral("  WR.AufJournal,WR.Tournr,WR.VollRet,WR.Kappe,WR.AnWerkKdn,WR.RefKey,")
        << QStringLiteral("  WR.FlaNum,WR.VorgangNr,WR.ChargenNr,WR.ScannerID,WR.OrderPosNr,")
        << QStringLiteral("  WR.Datum_TZO");
}

TWerkruecklauf TDFlaEvent::GetWerkruecklaufSQL(const TQueryX& xSQL, int& Pos)
{
    const TFields& f = xSQL.Fields();
    const int p = Pos;
    TWerkruecklauf r;
    r.Init();
    r.EVID = f[p].AsInteger();
    r.FLAID = f[p + 1].AsInteger();
    r.Datum = ReadDateTimeEx(f[p + 2]);
    r.KundeNr = f[p + 3].AsString();
    r.KZ_Miete = f[p + 4].AsInteger();
    r.RSNummer = f[p + 5].AsString();
    r.AufJournal = f[p + 6].AsInteger();
    r.Tournr = f[p + 7].AsInteger();
    r.StockNr = f[p + 8].AsInteger();
    r.Kappe = f[p + 9].AsInteger();
    r.AnWerkKdn = f[p + 10].AsString();
    r.RefKey = f[p + 11].AsString();
    r.FlaNum = f[p + 12].AsString();
    r.VorgangNr = f[p + 13].AsString();
    r.ChargenNr = f[p + 14].AsString();
    r.ScannerID = f[p + 15].AsString();
    r.OrderPosNr = f[p + 16].AsString();
    Pos += 18;
    return r;
}

TWerkruecklauf TDFlaEvent::GetWerkruecklaufSQL(const TQueryX& xSQL)
{
    int pos = 0;
    return GetWerkruecklaufSQL(xSQL, pos);
}

TWerkruecklauf TDFlaEvent::SelectWerkruecklauf(std::int32_t SKey)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateWerkRueckLaufFieldsOnly(QStringLiteral("select "), q.SQL());
    q.SQL() << QStringLiteral("from Werkruecklauf WR") << QStringLiteral("where WR.EVID = ") + Num(SKey);
    return SelectOne<TWerkruecklauf>(q, [](const TQueryX& x) { return GetWerkruecklaufSQL(x); });
}

void TDFlaEvent::InsertWERKRUECKLAUFQuery(TQueryX& _sql, const TWerkruecklauf& Satz, std::int32_t _TZID)
{
    TQueryX& q = _sql;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("Werkruecklauf"));
    q.AddIdentity(QStringLiteral("EVID"), Satz.EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddIdentity(QStringLiteral("FLAID"), Satz.FLAID, QStringLiteral("@BEHAELTER_ID"));
    q.AddDateTimeEx(QStringLiteral("Datum"), Satz.Datum, _TZID, msWithMilliSeconds);
    q.AddStr(QStringLiteral("KundeNr"), Satz.KundeNr);
    q.AddLong(QStringLiteral("KZ_Miete"), Satz.KZ_Miete);
    q.AddStr(QStringLiteral("RSNummer"), Satz.RSNummer);
    q.AddLong(QStringLiteral("AufJournal"), Satz.AufJournal);
    q.AddLong(QStringLiteral("Tournr"), Satz.Tournr);
    q.AddLong(QStringLiteral("VollRet"), Satz.StockNr);
    q.AddLong(QStringLiteral("Kappe"), Satz.Kappe);
    q.AddStr(QStringLiteral("AnWerkKdn"), Satz.AnWerkKdn);
    q.AddStr(QStringLiteral("RefKey"), Satz.RefKey);
    q.AddStr(QStringLiteral("FlaNum"), Satz.FlaNum);
    q.AddStr(QStringLiteral("VorgangNr"), Satz.VorgangNr);
    q.AddStr(QStringLiteral("ChargenNr"), Satz.ChargenNr);
    q.AddStr(QStringLiteral("ScannerID"), Satz.ScannerID);
    q.AddStr(QStringLiteral("OrderPosNr"), Satz.OrderPosNr);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateWERKRUECKLAUF(const TWerkruecklauf& Backup, const TWerkruecklauf& EdSatz, std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("Werkruecklauf"));
    q.AddHistLong0(QStringLiteral("FLAID"), EdSatz.FLAID, Backup.FLAID);
    q.AddHistDateTimeEx0(QStringLiteral("Datum"), EdSatz.Datum, Backup.Datum, _TZID, msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("KundeNr"), EdSatz.KundeNr, Backup.KundeNr);
    q.AddHistLong0(QStringLiteral("KZ_Miete"), EdSatz.KZ_Miete, Backup.KZ_Miete);
    q.AddHistStr0(QStringLiteral("RSNummer"), EdSatz.RSNummer, Backup.RSNummer);
    q.AddHistLong0(QStringLiteral("AufJournal"), EdSatz.AufJournal, Backup.AufJournal);
    q.AddHistLong0(QStringLiteral("Tournr"), EdSatz.Tournr, Backup.Tournr);
    q.AddHistLong0(QStringLiteral("VollRet"), EdSatz.StockNr, Backup.StockNr);
    q.AddHistLong0(QStringLiteral("Kappe"), EdSatz.Kappe, Backup.Kappe);
    q.AddHistStr0(QStringLiteral("AnWerkKdn"), EdSatz.AnWerkKdn, Backup.AnWerkKdn);
    q.AddHistStr0(QStringLiteral("RefKey"), EdSatz.RefKey, Backup.RefKey);
    q.AddHistStr0(QStringLiteral("FlaNum"), EdSatz.FlaNum, Backup.FlaNum);
    q.AddHistStr0(QStringLiteral("VorgangNr"), EdSatz.VorgangNr, Backup.VorgangNr);
    q.AddHistStr0(QStringLiteral("ChargenNr"), EdSatz.ChargenNr, Backup.ChargenNr);
    q.AddHistStr0(QStringLiteral("ScannerID"), EdSatz.ScannerID, Backup.ScannerID);
    q.AddHistStr0(QStringLiteral("OrderPosNr"), EdSatz.OrderPosNr, Backup.OrderPosNr);
    return ExecHistUpdate(q, QStringLiteral("EVID"), Backup.EVID, EdSatz.EVID);
}

// KONTROLLBUCHUNG ------------------------------------------------------------------------------

void TDFlaEvent::SelectKONTROLLBUCHUNG(std::int32_t SKey, TKONTROLLBUCHUNG& Satz)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select EVID,FLAID,Datum,KSNummer,KundeVon,KundeAn,"),
                          QStringLiteral("       SammelKSNummer,MZKenn,KontLogin,KontDatum,FlaNum,Datum_TZO,KontDatum_TZO"),
                          QStringLiteral("from KONTROLLBUCHUNG"), QStringLiteral("where EVID = ") + Num(SKey)};
    // The columns of the table start empty; the remarks are no columns and keep their values.
    TKONTROLLBUCHUNG read;
    read.Init();
    read.Vermerk1 = Satz.Vermerk1;
    read.Vermerk2 = Satz.Vermerk2;
    q.Open();
    if (!q.Eof()) {
        const TFields& f = q.Fields();
        read.EVID = f[0].AsInteger();
        read.FLAID = f[1].AsInteger();
        read.KSNum.Datum = ReadDateTimeEx(f[2]);
        read.KSNum.Nr = f[3].AsString();
        read.KundeVon = f[4].AsString();
        read.KundeAn = f[5].AsString();
        read.SammelKSNummer = f[6].AsString();
        read.MZKenn = f[7].AsInteger();
        read.KontLogin = f[8].AsString();
        read.KontDatum = ReadDateTimeEx(f[9]);
        read.FlaNum = f[10].AsString();
        if (QString(read.KundeVon) == QString(read.KundeAn))
            read.KundeVon = QString();
    }
    q.Close();
    q.UnPrepare();
    Satz = read;
}

void TDFlaEvent::InsertKONTROLLBUCHUNGQuery(TQueryX& _SQL, const TKONTROLLBUCHUNG& Satz, std::int32_t _TZID)
{
    TQueryX& q = _SQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("KONTROLLBUCHUNG"));
    q.AddIdentity(QStringLiteral("EVID"), Satz.EVID, QStringLiteral("@FLAEVENT_ID"));
    q.AddLong(QStringLiteral("FLAID"), Satz.FLAID);
    q.AddDateTimeEx(QStringLiteral("Datum"), WithoutMilliSeconds(Satz.KSNum.Datum), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("KSNummer"), Satz.KSNum.Nr);
    q.AddStr(QStringLiteral("KundeVon"), Satz.KundeVon);
    q.AddStr(QStringLiteral("KundeAn"), Satz.KundeAn);
    q.AddStr(QStringLiteral("SammelKSNummer"), Satz.SammelKSNummer);
    q.AddLong(QStringLiteral("MZKenn"), Satz.MZKenn);
    q.AddStr(QStringLiteral("KontLogin"), Satz.KontLogin);
    q.AddDateTimeEx(QStringLiteral("KontDatum"), WithoutMilliSeconds(Satz.KontDatum), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("FlaNum"), Satz.FlaNum);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateKONTROLLBUCHUNG(const TKONTROLLBUCHUNG& Backup, const TKONTROLLBUCHUNG& EdSatz,
                                       std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("KONTROLLBUCHUNG"));
    q.AddHistLong0(QStringLiteral("FLAID"), EdSatz.FLAID, Backup.FLAID);
    q.AddHistDateTimeEx0(QStringLiteral("Datum"), WithoutMilliSeconds(EdSatz.KSNum.Datum),
                         WithoutMilliSeconds(Backup.KSNum.Datum), _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("KSNummer"), EdSatz.KSNum.Nr, Backup.KSNum.Nr);
    q.AddHistStr0(QStringLiteral("KundeVon"), EdSatz.KundeVon, Backup.KundeVon);
    q.AddHistStr0(QStringLiteral("KundeAn"), EdSatz.KundeAn, Backup.KundeAn);
    q.AddHistStr0(QStringLiteral("SammelKSNummer"), EdSatz.SammelKSNummer, Backup.SammelKSNummer);
    q.AddHistLong0(QStringLiteral("MZKenn"), EdSatz.MZKenn, Backup.MZKenn);
    q.AddHistStr0(QStringLiteral("KontLogin"), EdSatz.KontLogin, Backup.KontLogin);
    q.AddHistDateTimeEx0(QStringLiteral("KontDatum"), WithoutMilliSeconds(EdSatz.KontDatum),
                         WithoutMilliSeconds(Backup.KontDatum), _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("FlaNum"), EdSatz.FlaNum, Backup.FlaNum);
    return ExecHistUpdate(q, QStringLiteral("EVID"), Backup.EVID, Backup.EVID);
}

// LeistungsBuchung and LeistungsZeile -----------------------------------------------------------

void TDFlaEvent::CreateLeistungsBuchungFieldsOnly(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" lb_ID,lb_EvID,lb_Datum,lb_Fueller,lb_Verrechnet,lb_Source,lb_MainRule,lb_Status,")
        << QStringLiteral("lb_Datum_TZO,lb_Verrechnet_TZO");
}

void TDFlaEvent::CreateSelectLeistungsBuchung(QStringList& SQL)
{
    SQL.clear();
    CreateLeistungsBuchungFieldsOnly(QStringLiteral("select "), SQL);
    SQL << QStringLiteral("from LeistungsBuchung");
}

TLeistungsbuchung TDFlaEvent::GetLeistungsBuchungSQL(const TQueryX& xSQL, int& _field)
{
    const TFields& f = xSQL.Fields();
    const int p = _field;
    TLeistungsbuchung r;
    r.Init();
    r.lb_ID = f[p].AsInteger();
    r.lb_EVID = f[p + 1].AsInteger();
    r.lb_Datum = ReadDateTimeEx(f[p + 2]);
    r.lb_Fueller = f[p + 3].AsString();
    r.lb_Verrechnet = ReadDateTimeEx(f[p + 4]);
    r.lb_Source = f[p + 5].AsString();
    r.lb_MainRule = f[p + 6].AsInteger();
    r.lb_Status = f[p + 7].AsInteger();
    _field += 10;
    return r;
}

TLeistungsbuchung TDFlaEvent::SelectLeistungsBuchung(std::int32_t SKey)
{
    TQueryX& q = *FSQL;
    CreateSelectLeistungsBuchung(q.SQL());
    q.SQL() << QStringLiteral("where lb_EvID = ") + Num(SKey);
    return SelectOne<TLeistungsbuchung>(q, [](const TQueryX& x) {
        int pos = 0;
        return GetLeistungsBuchungSQL(x, pos);
    });
}

std::int32_t TDFlaEvent::InsertLeistungsBuchungQuery(TQueryX& _sql, const TLeistungsbuchung& Satz, std::int32_t _TZID)
{
    TQueryX& q = _sql;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("LeistungsBuchung"));
    const bool accessory = QString(Satz.lb_Source) == QStringLiteral("A");
    q.AddIdentity(QStringLiteral("lb_EvID"), Satz.lb_EVID,
                  accessory ? QStringLiteral("@ACCEVENT_ID") : QStringLiteral("@FLAEVENT_ID"));
    if (Satz.lb_Datum.GetLocal() != 0)
        q.AddDateTimeEx(QStringLiteral("lb_Datum"), WithoutMilliSeconds(Satz.lb_Datum), _TZID, msNoMilliSeconds);
    else
        q.AddServerDateTime(QStringLiteral("lb_Datum"), _TZID);
    q.AddStr(QStringLiteral("lb_Fueller"), Satz.lb_Fueller);
    q.AddDateTimeEx(QStringLiteral("lb_Verrechnet"), WithoutMilliSeconds(Satz.lb_Verrechnet), _TZID, msNoMilliSeconds);
    q.AddStr(QStringLiteral("lb_Source"), Satz.lb_Source);
    q.AddLong(QStringLiteral("lb_MainRule"), Satz.lb_MainRule);
    q.AddLong(QStringLiteral("lb_Status"), Satz.lb_Status);
    q.SetStoreHistory(false);
    return q.ExecInsert(QUERY_ID, QStringLiteral("lb_ID"));
}

bool TDFlaEvent::UpdateLeistungsBuchung(const TLeistungsbuchung& Backup, const TLeistungsbuchung& EdSatz,
                                        std::int32_t _TZID)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("LeistungsBuchung"));
    q.AddHistDateTimeEx0(QStringLiteral("lb_Datum"), WithoutMilliSeconds(EdSatz.lb_Datum),
                         WithoutMilliSeconds(Backup.lb_Datum), _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("lb_Fueller"), EdSatz.lb_Fueller, Backup.lb_Fueller);
    q.AddHistDateTimeEx0(QStringLiteral("lb_Verrechnet"), WithoutMilliSeconds(EdSatz.lb_Verrechnet),
                         WithoutMilliSeconds(Backup.lb_Verrechnet), _TZID, msNoMilliSeconds);
    q.AddHistStr0(QStringLiteral("lb_Source"), EdSatz.lb_Source, Backup.lb_Source);
    q.AddHistLong0(QStringLiteral("lb_MainRule"), EdSatz.lb_MainRule, Backup.lb_MainRule);
    q.AddHistLong0(QStringLiteral("lb_Status"), EdSatz.lb_Status, Backup.lb_Status);
    return ExecHistUpdate(q, QStringLiteral("lb_ID"), Backup.lb_ID, Backup.lb_ID);
}

void TDFlaEvent::CreateSelectLeistungsZeile(const QString& PreStr, QStringList& SQL)
{
    SQL << PreStr + QStringLiteral(" lz_BuchID,lz_LaufNr,lz_LeistungsNr,lz_ServiceStep,lz_Result,")
        << QStringLiteral("lz_SparePart,lz_SparePartSerial,lz_Description,lz_PartNo,lz_Key");
}

TLeistungsZeile TDFlaEvent::GetLeistungsZeileSQL(const TQueryX& xSQL, int& _field)
{
    const TFields& f = xSQL.Fields();
    const int p = _field;
    TLeistungsZeile r;
    r.Init();
    r.lz_BuchID = f[p].AsInteger();
    r.lz_LaufNr = f[p + 1].AsInteger();
    r.lz_LeistungsNr = f[p + 2].AsInteger();
    r.lz_ServiceStep = f[p + 3].AsInteger();
    r.lz_Result = f[p + 4].AsInteger() == 1;
    r.lz_SparePart = f[p + 5].AsInteger();
    r.lz_SparePartSerial = f[p + 6].AsString();
    r.lz_Description = f[p + 7].AsString();
    r.lz_PartNo = f[p + 8].AsString();
    r.lz_Key = f[p + 9].AsString();
    _field += 10;
    return r;
}

TArrayLeistungsZeile TDFlaEvent::SelectLeistungsZeilen(std::int32_t _buchungsid)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateSelectLeistungsZeile(QStringLiteral("Select"), q.SQL());
    q.SQL() << QStringLiteral("from Leistungszeile") << QStringLiteral("where lz_BuchID = ") + Num(_buchungsid)
            << QStringLiteral("order by lz_LaufNr");
    TArrayLeistungsZeile result;
    ReadAllRows(q, result.Items, [](const TQueryX& x) {
        int pos = 0;
        return GetLeistungsZeileSQL(x, pos);
    });
    return result;
}

void TDFlaEvent::InsertLeistungsZeileQuery(TQueryX& _sql, const TLeistungsZeile& Satz)
{
    TQueryX& q = _sql;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("LeistungsZeile"));
    q.AddIdentity(QStringLiteral("lz_BuchID"), Satz.lz_BuchID, QStringLiteral("@LeistungsBuchung_ID"));
    q.AddLong(QStringLiteral("lz_LaufNr"), Satz.lz_LaufNr);
    q.AddLongZ(QStringLiteral("lz_LeistungsNr"), Satz.lz_LeistungsNr);
    q.AddLong(QStringLiteral("lz_ServiceStep"), Satz.lz_ServiceStep);
    q.AddLong(QStringLiteral("lz_Result"), Satz.lz_Result ? 1 : 0);
    q.AddLong(QStringLiteral("lz_SparePart"), Satz.lz_SparePart);
    q.AddStr(QStringLiteral("lz_SparePartSerial"), Satz.lz_SparePartSerial);
    q.AddStr(QStringLiteral("lz_Description"), Satz.lz_Description);
    q.AddStr(QStringLiteral("lz_PartNo"), Satz.lz_PartNo);
    q.AddStr(QStringLiteral("lz_Key"), Satz.lz_Key);
    q.SetStoreHistory(false);
    q.ExecInsert(NO_ID);
}

bool TDFlaEvent::UpdateLeistungsZeile(const TLeistungsZeile& Backup, const TLeistungsZeile& EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("LeistungsZeile"));
    q.AddHistLong0(QStringLiteral("lz_BuchID"), EdSatz.lz_BuchID, Backup.lz_BuchID);
    q.AddHistLong0(QStringLiteral("lz_LaufNr"), EdSatz.lz_LaufNr, Backup.lz_LaufNr);
    q.AddHistLong0(QStringLiteral("lz_LeistungsNr"), EdSatz.lz_LeistungsNr, Backup.lz_LeistungsNr);
    q.AddHistLong0(QStringLiteral("lz_ServiceStep"), EdSatz.lz_ServiceStep, Backup.lz_ServiceStep);
    q.AddHistBool(QStringLiteral("lz_Result"), EdSatz.lz_Result, Backup.lz_Result);
    q.AddHistLong0(QStringLiteral("lz_SparePart"), EdSatz.lz_SparePart, Backup.lz_SparePart);
    q.AddHistStr0(QStringLiteral("lz_SparePartSerial"), EdSatz.lz_SparePartSerial, Backup.lz_SparePartSerial);
    q.AddHistStr0(QStringLiteral("lz_Description"), EdSatz.lz_Description, Backup.lz_Description);
    q.AddHistStr0(QStringLiteral("lz_PartNo"), EdSatz.lz_PartNo, Backup.lz_PartNo);
    q.AddHistStr0(QStringLiteral("lz_Key"), EdSatz.lz_Key, Backup.lz_Key);
    const QString where = QStringLiteral("lz_BuchID = ") + Num(Backup.lz_BuchID) + QStringLiteral(" and lz_LaufNr = ") +
                          Num(Backup.lz_LaufNr);
    q.SetWhereClause(QStringLiteral("where ") + where);
    q.SetHistoryWhere(where);
    q.SetHistoryKey(KeyText(EdSatz.lz_BuchID) + u'-' + KeyText(EdSatz.lz_LaufNr));
    return ExecUpdateWithHistory(q, true);
}

void TDFlaEvent::DeleteLeistungsZeilen(std::int32_t _buchungsid)
{
    DeleteWithHistory(QStringLiteral("LeistungsZeile"), QStringLiteral("where lz_BuchID = ") + Num(_buchungsid),
                      KeyText(_buchungsid));
}

// BCZuordnung ------------------------------------------------------------------------------------

void TDFlaEvent::CreateSelectBCZuordnung(QStringList& SQL)
{
    SQL = QStringList{QStringLiteral("select BARID,EVENTID,DATUM,FUELLER,ALTBID,NEUBID,WAAGENNUMMER,GRUNDNR,Unchecked,DATUM_TZO"),
                      QStringLiteral("from BCZuordnung")};
}

TBCZUORDNUNG TDFlaEvent::GetBCZuordnungSQL(const TQueryX& xSQL)
{
    const TFields& f = xSQL.Fields();
    TBCZUORDNUNG r;
    r.Init();
    r.BARID = f[0].AsInteger();
    r.EVENTID = f[1].AsInteger();
    r.DATUM = ReadDateTimeEx(f[2]);
    r.FUELLER = f[3].AsString();
    r.ALTBID = f[4].AsString();
    r.NEUBID = f[5].AsString();
    r.WAAGENNUMMER = f[6].AsInteger();
    r.GRUNDNR = f[7].AsInteger();
    r.Unchecked = f[8].AsInteger() == 1;
    return r;
}

TBCZUORDNUNG TDFlaEvent::SelectBCZuordnung(std::int32_t _EVID)
{
    TQueryX& q = *FSQL;
    CreateSelectBCZuordnung(q.SQL());
    q.SQL() << QStringLiteral("where EVENTID = ") + Num(_EVID);
    return SelectOne(q, &GetBCZuordnungSQL);
}

bool TDFlaEvent::UpdateBCZuordnung(const TBCZUORDNUNG& Backup, const TBCZUORDNUNG& EdSatz, std::int32_t _TZID)
{
    return UpdateBCZuordnungQuery(*FSQL, Backup, EdSatz, _TZID);
}

bool TDFlaEvent::UpdateBCZuordnungQuery(TQueryX& _qSQL, const TBCZUORDNUNG& Backup, const TBCZUORDNUNG& EdSatz,
                                        std::int32_t _TZID)
{
    TQueryX& q = _qSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("BCZuordnung"));
    q.AddHistDateTimeEx0(QStringLiteral("DATUM"), EdSatz.DATUM, Backup.DATUM, _TZID, msWithMilliSeconds);
    q.AddHistStr0(QStringLiteral("FUELLER"), EdSatz.FUELLER, Backup.FUELLER);
    q.AddHistStr0(QStringLiteral("ALTBID"), EdSatz.ALTBID, Backup.ALTBID);
    q.AddHistStr0(QStringLiteral("NEUBID"), EdSatz.NEUBID, Backup.NEUBID);
    q.AddHistLong0(QStringLiteral("WAAGENNUMMER"), EdSatz.WAAGENNUMMER, Backup.WAAGENNUMMER);
    q.AddHistLong0(QStringLiteral("GRUNDNR"), EdSatz.GRUNDNR, Backup.GRUNDNR);
    q.AddHistBool(QStringLiteral("Unchecked"), EdSatz.Unchecked, Backup.Unchecked);
    return ExecHistUpdate(q, QStringLiteral("BARID"), Backup.BARID, Backup.BARID);
}

QString TDFlaEvent::SucheInBCZuordnung(const QString& XBID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select NEUBID from BCZuordnung"), QStringLiteral("where ALTBID = ") + SQLText(q, XBID),
                          QStringLiteral("and NEUBID <> ALTBID")};
    return ReadFirst<QString>(q, QString(), [](const TField& f) { return f.AsString(); }).left(18);
}

bool TDFlaEvent::HasBCZuordnungChecked(const QString& XBID)
{
    TQueryX& q = *FSQL;
    q.SQL() = QStringList{QStringLiteral("select BARID from BCZuordnung"), QStringLiteral("where NEUBID = ") + SQLText(q, XBID),
                          QStringLiteral("and NEUBID <> ") + q.NullToX(QStringLiteral("ALTBID"), QStringLiteral("''")),
                          QStringLiteral("and ") + q.NullTo0(QStringLiteral("Unchecked")) + QStringLiteral(" = ") +
                              q.QBoolStr(false)};
    return ReadFirst<std::int32_t>(q, 0, [](const TField& f) { return f.AsInteger(); }) != 0;
}

// CylinderNote -----------------------------------------------------------------------------------

void TDFlaEvent::CreateCylinderNoteFieldsOnly(const QString& _PreStr, QStringList& _SQL)
{
    _SQL << _PreStr + QStringLiteral(" cn_EventID, cn_Target, cn_TSC, cn_Note");
}

void TDFlaEvent::CreateSelectCylinderNote(QStringList& SQL)
{
    SQL.clear();
    CreateCylinderNoteFieldsOnly(QStringLiteral("select"), SQL);
    SQL << QStringLiteral("from CylinderNote");
}

TCylinderNote TDFlaEvent::GetCylinderNoteSQL(const TQueryX& _xSQL, int& Pos)
{
    const TFields& f = _xSQL.Fields();
    const int p = Pos;
    TCylinderNote r;
    r.Init();
    r.cn_EventID = f[p].AsInteger();
    r.cn_Target = f[p + 1].AsString();
    r.cn_TSC = f[p + 2].AsInteger();
    r.cn_Note = f[p + 3].AsString();
    Pos += 4;
    return r;
}

TCylinderNote TDFlaEvent::GetCylinderNoteSQL(const TQueryX& xSQL)
{
    int pos = 0;
    return GetCylinderNoteSQL(xSQL, pos);
}

TCylinderNote TDFlaEvent::SelectCylinderNote(std::int32_t SKey)
{
    TQueryX& q = *FSQL;
    CreateSelectCylinderNote(q.SQL());
    q.SQL() << QStringLiteral("where cn_EventID = ") + Num(SKey);
    return SelectOne<TCylinderNote>(q, [](const TQueryX& x) { return GetCylinderNoteSQL(x); });
}

void TDFlaEvent::InsertCylinderNote(TQueryX& xSQL, const TCylinderNote& Satz)
{
    TQueryX& q = xSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("CylinderNote"));
    q.AddIdentity(QStringLiteral("cn_EventID"), Satz.cn_EventID, QStringLiteral("@FLAEVENT_ID"));
    q.AddStr(QStringLiteral("cn_Target"), Satz.cn_Target);
    q.AddLong(QStringLiteral("cn_TSC"), Satz.cn_TSC);
    q.AddStr(QStringLiteral("cn_Note"), Satz.cn_Note);
    ExecInsertWithKeyHistory(q, Satz.cn_EventID);
}

bool TDFlaEvent::UpdateCylinderNote(const TCylinderNote& Backup, const TCylinderNote& EdSatz)
{
    TQueryX& q = *FSQL;
    q.ClearAdd();
    q.SetTableName(QStringLiteral("CylinderNote"));
    q.AddHistLong0(QStringLiteral("cn_EventID"), EdSatz.cn_EventID, Backup.cn_EventID);
    q.AddHistStr0(QStringLiteral("cn_Target"), EdSatz.cn_Target, Backup.cn_Target);
    q.AddHistLong0(QStringLiteral("cn_TSC"), EdSatz.cn_TSC, Backup.cn_TSC);
    q.AddHistStr0(QStringLiteral("cn_Note"), EdSatz.cn_Note, Backup.cn_Note);
    return ExecHistUpdate(q, QStringLiteral("cn_EventID"), Backup.cn_EventID, EdSatz.cn_EventID);
}

void TDFlaEvent::DeleteCylinderNote(std::int32_t ID)
{
    DeleteWithHistory(QStringLiteral("CylinderNote"), QStringLiteral("where cn_EventID = ") + Num(ID), KeyText(ID));
}

TCylinderNoteEvent TDFlaEvent::LadeLastCylinderNoteEvent(std::int32_t _FlaID)
{
    TQueryX& q = *FSQL;
    q.SQL().clear();
    CreateFLAEVENTFieldsOnly(QStringLiteral("select ") + Top1(q), q.SQL(), QStringLiteral("E"));
    CreateCylinderNoteFieldsOnly(QStringLiteral(","), q.SQL());
    q.SQL() << QStringLiteral("from FlaEvent E left join CylinderNote on cn_EventID = E.EVENTID")
            << QStringLiteral("where E.FlaID = ") + Num(_FlaID)
            << QStringLiteral("and E.EventArt = ") + SQLText(q, QStringLiteral("N")) << QStringLiteral("order by E.EventID desc");
    AddLimit1(q);
    return SelectOne<TCylinderNoteEvent>(q, [](const TQueryX& x) {
        TCylinderNoteEvent r;
        r.Init();
        int pos = 0;
        r.cne_Event = GetFlaEvent(x, pos, true);
        r.cne_Note = GetCylinderNoteSQL(x, pos);
        return r;
    });
}

namespace {

// How a kind met walking a cylinder's events back in time bears on the customer search: a
// plant exit gives the customer, the listed kinds end the search without one, others are
// passed over.
enum class TWalk { Take, Stop, Continue };

TWalk WalkKind(QChar Kind)
{
    const char16_t k = Kind.unicode();
    if (k == u'L')
        return TWalk::Take;
    const bool stops = (k >= u'0' && k <= u'3') || (k >= u'6' && k <= u'8') || (k >= u'A' && k <= u'J') ||
                       (k >= u'N' && k <= u'Y');
    return stops ? TWalk::Stop : TWalk::Continue;
}

}  // namespace

QString TDFlaEvent::SucheAKunde(std::int32_t FlaID, TDateTime RefDat)
{
    TQueryX& q = *FSQL;
    q.SQL() = EventsUpToStatement(q, FlaID, RefDat, QString());
    q.Open();
    std::int32_t exitEvent = 0;
    while (!q.Eof()) {
        const QString kind = q.Fields()[1].AsString();
        const TWalk walk = WalkKind(kind.isEmpty() ? QChar(u' ') : kind.at(0));
        if (walk == TWalk::Take)
            exitEvent = q.Fields()[0].AsInteger();
        if (walk != TWalk::Continue)
            break;
        q.Next();
    }
    q.Close();
    q.UnPrepare();
    if (exitEvent == 0)
        return QString();
    return SelectWERKABGANG(exitEvent).KundeNr;
}
