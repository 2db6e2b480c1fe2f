#ifndef MODEL_CACHES_DM_DIENSTE_H
#define MODEL_CACHES_DM_DIENSTE_H

#include "date_time.h"

#include "records/records_catalogue.h"
#include "records/records_cylinder.h"
#include "records/record_enums.h"
#include "records/records_identity.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TDMPara;

// The manufacturers as the number-key services need them (the manufacturer cache).
class IHerstellerLookup {
public:
    virtual ~IHerstellerLookup() = default;
    // By the numeric code stored in the cylinder row; Pallet: among the pallet makers.
    virtual THERSTELLER ByISOKennung(const QString& ISOKennung, bool Pallet) = 0;
    // By the short code users see.
    virtual THERSTELLER ByKennung(const QString& Kennung) = 0;
};


// The number-key services of a program: owner and manufacturer keys as display texts and
// back, between the key records and the cylinder row; checks of typed dates of
// manufacture and retest; a few small text services.
class TDMDienste {
public:
    // Both modules must exist (Exception "TDMDienste.Create: ... is nil" otherwise).
    TDMDienste(IHerstellerLookup* Hersteller, TDMPara* Para);

    // Set at start-up: the default country code and the default owner mark.
    void SetDefaultCCode(const QString& Value) { FDefaultCCode = Value; }
    void SetDefaultKennung(const QString& Value) { FDefaultKennung = Value; }
    // The program's date (tests give their own).
    void SetToday(std::function<QDate()> Today) { FToday = std::move(Today); }

    // Owner number ----------------------------------------------------------------------
    static TFlascheNum KopfToNum(const TBEHAELTER& Kopf);
    // Writes the key into the row unless its country code is empty.
    static void AssignEigenNum(const TFlascheNum& Num, TBEHAELTER& Kopf);
    // "CC-A-Number" with "-size" when the key carries the size and it is not a pallet.
    static QString EigenKeyToStr(const TFlascheNum& Num, bool _ForPallet);
    // Owner mark, size and number equal (the country code is not compared).
    static bool CompFlaNum(const TFlascheNum& A, const TFlascheNum& B);
    static QString StrFlaNumBB(const TFlascheNum& Num);
    static QString StrFlaNum6(const TFlascheNum& Num);
    TFlascheNum StrToFlaNum6(const QString& Text) const;
    // Reads an owner number a user typed ("A12345,5"); true when it has a size.
    bool ExpandFlNummer(const QString& Userin, TFlascheNum& TfSatz, double DefSize) const;

    // Manufacturer number ---------------------------------------------------------------
    static THerstNr KopfToHNR(const TBEHAELTER& Kopf);
    void AssignHstNum(const THerstNr& Num, TBEHAELTER& Kopf);
    // "CC-key-serial-year" (year and month when the full date is part of the key).
    static QString HerstKeyToStr(const THerstNr& Num);
    static bool CompFlaHNR(const THerstNr& A, const THerstNr& B);
    QString HerstKeyToStrUser(const THerstNr& Num, bool _ForPallet);
    bool ExpandHstNr(const QString& userin, THerstNr& TfSatz) const;

    // Dates of manufacture and retest ---------------------------------------------------
    static QString FormatDateJJJJMM(const QString& bj);
    static QString FormatDateJJJJ(const QString& bj);
    // DD.MM.YYYY; a two-digit year is put into the hundred years around today.
    QString FormatDateTT_MM_JJJJ(const QString& bj) const;
    // The first day of the month after YYYYMM (1 January for YYYY); 0 when invalid.
    static TDateTime TuevStr2Date(const QString& Value);
    static D_TUVDatumCheckResult DatumEingabeOK(const QString& _Datum, bool _DoCheckAllowOnlyFullFullHERSJH);
    D_TUVDatumCheckResult BaujahrInZukunft(const QString& _BauJahr, bool _DoCheckAllowOnlyFullFullHERSJH) const;
    bool TuefDatumZuKlein(const QString& _TuevStr) const;
    static void AddDateErrorToStrings(D_TUVDatumCheckResult _Res, QStringList& _str, const QString& _FieldCaption,
                                      const QString& _DateInFutureErr);
    bool IsDateMatchingToInputMask(const QString& _InputMask, const QString& _InDate) const;

    // Other services --------------------------------------------------------------------
    // "((F >=1 AND F <= 5) OR (F = 7) )" from "1-5;7".
    static QString CreateSQLRangeInteger(const QString& Feldname, const QString& RangeStr);
    std::int32_t FindNewTeilBstAfterRetest(std::int32_t OldTBS, bool _Automatic);
    static QString RechTypToStr(std::int32_t rtyp, double VerMnge, const QString& Eh);
    static TDateTime StrToSortDateTime(const QString& sts);
    static bool Aendd0500(TDateTime ad);
    // Sorts tab-separated lines by the column SpaNr (from 1), case-insensitively.
    static void SortPerSpalte(QStringList& Srl, int SpaNr);
    static int GetExeDirID();
    // Writes the records of the first file (with its comment lines), then the records of
    // the second file beyond the count of the first's. False when a file cannot be read or
    // written (logged).
    static bool MergeOutOldIn(const QString& FirstFile, const QString& SecondFile, const QString& OutFile);

private:
    // The year of a two-digit year text: within 20 years ahead of today, else the
    // hundred years before.
    int PivotYear(int TwoDigitYear) const;
    QDate Today() const { return FToday ? FToday() : QDate::currentDate(); }

    IHerstellerLookup* FHersteller;
    TDMPara* FPara;
    QString FDefaultCCode;
    QString FDefaultKennung;
    std::function<QDate()> FToday;
};

#endif
