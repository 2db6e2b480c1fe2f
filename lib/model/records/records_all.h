#ifndef MODEL_RECORDS_RECORDS_ALL_H
#define MODEL_RECORDS_RECORDS_ALL_H

#include "global_texts.h"
#include "records_cylinder.h"
#include "records_catalogue.h"
#include "records_plant.h"
#include <span>

// Every record type, in the order of its family; R(Type) for each.
#define VREK_ALL_RECORDS(R) \
    R(TBEHAELTER) \
    R(TBEHSTATUS) \
    R(TBehTyp) \
    R(TLoadOption) \
    R(TCheckBehStatus) \
    R(TBehSperre) \
    R(TEventText) \
    R(TAccEventText) \
    R(THERSTELLER) \
    R(TVENTHERSTELLER) \
    R(TVENTILTYPEN) \
    R(TVentilGewinde) \
    R(TSeitenstutzen) \
    R(TLACKIERUNG) \
    R(TMATERIALCODE) \
    R(TBODENFORM) \
    R(THALSRING) \
    R(TBEHABNAHME) \
    R(TBEHKLASSE) \
    R(TLOESUNGSMITTEL) \
    R(TMASSELOESUNGSMITTEL) \
    R(TBEHMASSE) \
    R(TBEHMARKEN) \
    R(TBehZuBauType) \
    R(TValvePart) \
    R(TSTAMMSUB) \
    R(TLang) \
    R(TTransaktionsTyp) \
    R(TBlockVal) \
    R(TWerke) \
    R(TCLIENTWERK) \
    R(TWerkZuordnung) \
    R(TFUELLSTELLE) \
    R(TLinkFuellStDruckSt) \
    R(TFillingArea) \
    R(TKunde) \
    R(TKundenAdressBlock) \
    R(TKundeQuery) \
    R(TMASTAMM) \
    R(TPasswortHist) \
    R(TBENUTZERGRP) \
    R(TLinkMAGruppe) \
    R(TUSERINFO) \
    R(TUSERINFOLINE) \
    R(TClientLog) \
    R(TInventurKopf) \
    R(TINVENTUR)

// The descriptions of every record type, in the same order.
std::span<const TTableDefFunc> AllRecordDefs();

#endif
