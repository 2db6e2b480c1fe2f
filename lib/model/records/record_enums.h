#ifndef MODEL_RECORDS_RECORD_ENUMS_H
#define MODEL_RECORDS_RECORD_ENUMS_H

// Enumerations of the record types; the first member of each has the value 0.

enum TPopupType { PT_CYLINDERHEAD, PT_CYLINDEREVENT };
enum TKeyCheckError { ERR_OWNERKEY, ERR_MANKEY, ERR_BID };
enum TYesNoCancel { ans_Undefined, ans_Yes, ans_No, ans_Cancel };
enum D_TUVDatumCheckResult {
    dtuv_DateOk,
    dtuv_OnlyNumbersAllowed,
    dtuv_InvalidLength,
    dtuv_InvalidMonth,
    dtuv_DateInFuture,
    dtuv_InvalidYear,
};
enum TNummerArt { NART_UNBESTIMMT, NART_Eigentuemer, NART_Hersteller };
enum TCylChangeIgnoreFields { CIF_NO_IGNORE, CIF_IGNORE_SCRAPPINGFIELDS };
enum TbSMode { sct_ALL_CYL, sct_WITHOUT_ACC, sct_WITH_ACC };
enum TRevAccTemplateMode { Manual, Complete, Overwrite };
enum TManuSelect { TMAN_CYLINDER, TMAN_PALLET, TMAN_VALVE };
enum TBehKlaPalMode { pm_NOPALLET, pm_PALBYMANU_KEY, pm_PALBYOWNER_KEY };
enum TArtikelTyp { AT_FULL, AT_EMPTY, AT_BOTH, AT_RENTAL, AT_HARDWARE, AT_SERVICE };
enum D_BehZubehoerStatus { bzs_Unknown, bzs_Assembly, bzs_Disassembly };
enum TAccChangeIgnoreFields { AIF_NO_IGNORE, AIF_IGNORE_DISASSEMBLEFIELDS };
enum TPalStatus { PAL_STRIPPED, PAL_OPEN, PAL_CLOSED };
enum TPalEvLineStatus { PLS_OPEN, PLS_CLOSED, PLS_REMOVE };
enum TLabelPrinterClass { lpc_BIDandBatch, lpc_BIDPrinter, lpc_BatchPrinter, lpc_DocPrinter };
enum TAccUpdateAction { NO_LOCK, LOCK_BATCH, LOCK_ALL, LOCK_ALL_NOTEXT, UNLOCK_BATCH };
enum TKeyMode { MOD_NUMKEY, MOD_SHORTTEXT };
enum TmsAction { msa_Undefined, msa_CylinderService, msa_ServiceStep, msa_SparePart };
enum TTSCCBehaviorOnPalletisedCylinder {
    bopc_DoNothing,
    bopc_AskUser,
    bopc_AutoStripPallet,
    bopc_DontAllowTSCChange,
};
enum TDataExportOutputFormat { dedof_CSV, dedof_XML };
enum TUploadMode { UPLOAD_FILE, UPLOAD_IMAGE };
enum TDateMode { CHANGE_DATE, REGISTRATION_DATE };
enum TChangedKey { CHANGED_OWNER, CHANGED_MANU, CHANGED_BID };

// How a unit default is offered: taken unchanged, or chosen from a list.
enum TInputMode { imFixed, imSelection };

#endif
