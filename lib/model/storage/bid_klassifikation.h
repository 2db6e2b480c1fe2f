#ifndef MODEL_STORAGE_BID_KLASSIFIKATION_H
#define MODEL_STORAGE_BID_KLASSIFIKATION_H

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

// What a scanned barcode stands for. The values are stored; their order is fixed.
enum TBCFunktion : int {
    bct_Unknown,
    bct_Behaelter,
    bct_Gasart,
    bct_BehKlasse,
    bct_BehType,
    bct_JobTicket,
    bct_Fuellstelle,
    bct_PruefDruck,
    bct_VentilTyp,
    bct_Behmasse,
    bct_Lackierung,
    bct_Volumen,
    bct_Loesungsmittel,
    bct_Abnahmecode,
    bct_BehMaterial,
    bct_Bodenform,
    bct_Halsring,
    bct_Hersteller,
    bct_Eigentuemer,
    bct_Tauchrohr,
    bct_Seitenstutzen,
    bct_Teilbestand,
    bct_BenDefBid,
    bct_UserIDCards,
    bct_Processordernumber,
    bct_Druckstufenkleber,
    bct_FunktionsTaste,
    bct_Palette,
    bct_Analysenstelle,
    bct_LieferscheinNr,
    bct_ArtikelNummer,
    bct_CustomerNo,
    bct_OfflineCard,
    bct_FlaID,
    bct_ConnectionPoint,
    bct_VentilGewinde,
    bct_Custom,
    bct_FillingPoolNo,
    bct_BundlePosition,
    bct_LabelPrinter,
};
constexpr int BCFunktionCount = bct_LabelPrinter + 1;

// A set of barcode functions.
class TBCFunctionSet {
public:
    constexpr TBCFunctionSet() = default;
    constexpr TBCFunctionSet(std::initializer_list<TBCFunktion> Members)
    {
        for (TBCFunktion f : Members)
            FBits |= Bit(f);
    }
    constexpr bool Contains(TBCFunktion f) const { return (FBits & Bit(f)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr void Include(TBCFunktion f) { FBits |= Bit(f); }
    constexpr void Exclude(TBCFunktion f) { FBits &= ~Bit(f); }
    constexpr bool operator==(const TBCFunctionSet&) const = default;

private:
    static constexpr std::uint64_t Bit(TBCFunktion f) { return std::uint64_t{1} << static_cast<int>(f); }
    std::uint64_t FBits = 0;
};

// Symbologies of barcodes (a type prefix names one; label printing uses the rest).
enum TBarcodeType : int {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C,
};
enum TBarcodeOption : int { bcoNone, bcoCode, bcoTyp, bcoBoth };
enum TCheckSumMethod : int { csmNone, csmModulo10 };

// The caller's own check for bct_Custom: true when the value is one of the caller's codes.
using TCheckCustomBCClass = std::function<bool(const QString& _bidvalue)>;
using TGetBoolFunc = std::function<bool()>;
// A check of an identifier installed by the cylinder object model.
using TBIDCheckFunc = std::function<bool(const QString& _bid)>;

// The text of a function for logs and lists ("Cylinder", "Gascode", ...).
QString BCFunktionToStr(TBCFunktion Value);

// The two identifier checks, installed once at start-up and replaceable at any time. Both
// calling routines answer false while no check is installed. Installing takes the write
// side of the checks' lock, calling its read side for the duration of the call.
// Cylinder or pallet: the text lies in an active identifier range.
void SetCheckBehaelterPalettenBID(TBIDCheckFunc Check);
bool CheckBehaelterPalettenBID(const QString& Bid);
// Pallet: the text fits one of the patterns of the pallet identifier range.
void SetIsPalettenBarcodeFkt(TBIDCheckFunc Check);
bool CheckIsPalettenBarcode(const QString& Bid);

// The settings of the classifier, one value per program, assigned by the loader of the
// company constants. Defaults: separator ".", check-digit separators "*-", no default
// country code, no forcing, type prefixes allowed.
void SetBIDCCodeSeparator(QChar Value);
void SetBIDCheckDigitSeparators(const QString& Value);
void SetBIDDefaultCCode(const QString& Value);
void SetForceBIDCCode(bool Value);
void SetAllowBCTypeInfo(bool Value);

// Decides what a scanned text stands for and extracts the value the caller needs. The
// caller sets the expected functions before each scan (they are emptied by every
// classification), assigns the text with SetReadedBid and reads BCFunktion and BCWert.
// One classifier belongs to one caller; many may classify at once on several threads.
class TBIDKlassifikation {
public:
    TBIDKlassifikation();

    // Classifies the text (see the source for the order of the rules).
    void SetReadedBid(const QString& Value);
    const QString& ReadedBid() const { return FReadedBid; }

    const QString& BidPrefix() const { return FBidPrefix; }
    TBCFunktion BCFunktion() const { return FBCFunktion; }
    const QString& BCWert() const { return FBCWert; }
    void SetBCWert(const QString& Value) { FBCWert = Value; }
    TBarcodeType CodeType() const { return FCodeType; }
    void SetCodeType(TBarcodeType Value) { FCodeType = Value; }
    int BCLen() const { return FBCLen; }
    void SetBCLen(int Value) { FBCLen = Value; }

    TBCFunctionSet ExpectedBCFunctions() const { return FExpectedBCFunctions; }
    void SetExpectedBCFunctions(TBCFunctionSet Value) { FExpectedBCFunctions = Value; }
    void SetExpectedBCFunktion(TBCFunktion Value) { FExpectedBCFunctions = TBCFunctionSet{Value}; }

    const TCheckCustomBCClass& CustomCheckFkt() const { return FCustomCheckFkt; }
    void SetCustomCheckFkt(TCheckCustomBCClass Value) { FCustomCheckFkt = std::move(Value); }

    // Whether letters stay in gas code, class and type values (default: the company
    // constant that allows letters in article numbers).
    void SetAllowAlfaInArticleProc(TGetBoolFunc Value) { VAllowAlfaInArticleProc = std::move(Value); }

private:
    void Classify(const QString& Text);
    void ClassifySeven(const QString& P, const QString& D);

    TGetBoolFunc VAllowAlfaInArticleProc;
    QString FReadedBid;
    QString FBidPrefix;
    TBCFunktion FBCFunktion = bct_Unknown;
    QString FBCWert;
    TBarcodeType FCodeType = bcCode_2_5_interleaved;
    int FBCLen = 0;
    TBCFunctionSet FExpectedBCFunctions;
    TCheckCustomBCClass FCustomCheckFkt;
};

#endif
