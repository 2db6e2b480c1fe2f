#ifndef FOUNDATION_CREATE_DOC_H
#define FOUNDATION_CREATE_DOC_H

#include "dm_msg.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QTextDocument;
class QWidget;

// The translators' documentation of a program's texts: one chapter per window or data module
// with a picture of the window and the list of its texts, written as an OpenDocument text.

// One chapter.
struct TDocuStru {
    QString dsOrdnungsZahl;  // ordering text (set while the document is written)
    std::int32_t dsFormID = 0;  // form number; 0 until the form's comment arrives
    QString dsCommentLine;   // the form's description, "="-padded
    QString dsJpegFile;      // picture of the window; empty for data modules and standard texts
    QString dsMsgInfo;       // documentation lines of the form's texts, one per line
};

// One documentation line: with bit 1 of SaveMode form number (3 digits), TAB, text number
// (4 digits) and sub-number (SubWidth digits), TAB, kind and a blank, TAB, text; without it
// blanks in place of the numbers.
QString CreateMsgFileStrTranslated(int FormId, int CapId, int SubId, QChar Kind, const QString& Text, int SaveMode,
                                   int SubWidth);

// The ordering text of a chapter: the part of its comment between the first "[" and the first
// "]"; "ZZZZ" when either is missing.
QString DocuOrderingText(const QString& Comment);
// The chapters in writing order (indices into Entries): by ordering text, then form number,
// then position, ignoring case; chapters with form number 0 are left out.
QList<int> DocuOrder(QList<TDocuStru>& Entries);

// The heading of a chapter: form number (3 digits), TAB, the comment without "=" with its
// first letter upper case and the others lower case.
QString DocuHeading(const TDocuStru& Entry);

// Builds the document: per chapter a heading ("MS Sans Serif", bold, 12 pt), the picture,
// the text lines ("Courier new", 8 pt) and a page break. Template, when given and readable,
// is the start of the document; otherwise "Exception, Word.Documents.Add:" and the reason go
// to the error log and the document starts empty.
void BuildMsgDocument(QTextDocument& Doc, QList<TDocuStru>& Entries, const QString& Template);

// Writes the document as an OpenDocument text (Template: HTML, Markdown or plain text to start
// from). With SaveTo it goes there (a failure is logged as "Exception, Word.SaveAs:" with the
// reason, and the document is then opened from a temporary file); without, it is written to a
// temporary file and opened. Open shows a file to the user (default: the desktop's program for
// the file type). Returns the file written.
QString WriteMsgDocument(QList<TDocuStru>& Entries, const TCreateDocSettings& Settings,
                         const std::function<void(const QString& FileName)>& Open = {});

// A picture of the window's client area, one pixel of the window's background colour around it.
QImage FormPicture(QWidget* Form);
// Saves the picture as a JPEG (quality 100) in Folder as "_tmp-<Index>.jpg"; the file name,
// empty when it could not be written.
QString SaveFormPicture(const QImage& Picture, const QString& Folder, int Index);

// Collects all texts of the program: switches auto-create on, then makes every registered
// window (shown once), data module and other class in the order of registration, so that
// their texts are asked for and the missing ones stored; then the standard strings and the
// dialog captions. Errors of single classes go to _log ("ERROR - MsgCreate: ...") and the
// error log, and the run goes on. With section CREATEDOC Active, the translators'
// documentation is written as well (chapter per class, pictures in a private temporary folder).
// OpenDocument: see WriteMsgDocument.
void MsgCreate(TDMMsg& Msg, QStringList* _log = nullptr,
               const std::function<void(const QString& FileName)>& OpenDocument = {});

#endif
