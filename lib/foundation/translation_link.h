#ifndef FOUNDATION_TRANSLATION_LINK_H
#define FOUNDATION_TRANSLATION_LINK_H

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTimer>

class QTcpSocket;

// What the translation link asks of the message catalogue.
class ITranslationLinkHost {
public:
    virtual ~ITranslationLinkHost() = default;
    virtual QString LinkProgramPath() = 0;                          // "?"
    virtual QStringList GetMsgperID(int FormID) = 0;                // "I": the lines of a form
    virtual QStringList MakeFormIDsList(bool OnlyAutoCreate) = 0;   // "Q", "QA": the form entries
    virtual void LinkSaveMessageFile() = 0;                         // "S"
    virtual void LinkReplaceLine(const QString& Line) = 0;          // "U": a message-file line
};

// The server side of the translation link: the translation tool connects over TCP and
// sends one-letter line commands ending with LF; replies are sent as one block. Runs on
// the event loop of the thread that owns it (the GUI thread).
//
// Lines travel as UTF-8; received lines that are not valid UTF-8 are read as Windows-1252.
// Each client has its own receive buffer and every complete line is answered at once. A
// line longer than MaxLineLength is answered with a syntax error and dropped.
class TTranslationLink : public QObject {
public:
    static constexpr quint16 DefaultPort = 12020;
    static constexpr qsizetype MaxLineLength = 64 * 1024;

    explicit TTranslationLink(ITranslationLinkHost& Host, QObject* Parent = nullptr);
    ~TTranslationLink() override;

    // Starts listening; false (logged) when the address or port cannot be bound.
    bool Listen(const QHostAddress& Address, quint16 Port);
    // Stops listening and closes every client connection.
    void Close();
    bool IsListening() const { return FServer.isListening(); }
    quint16 ServerPort() const { return FServer.serverPort(); }
    QHostAddress ServerAddress() const { return FServer.serverAddress(); }
    int ActiveConnections() const { return static_cast<int>(FClients.size()); }

    // Sends a text to every connected client.
    void SendToAll(const QString& Text);
    // "I" + the form number right-aligned in 3 characters + LF.
    static QString PushMessage(int FormID);

    // Handles one command line (without its LF) and returns the reply; empty for none.
    QString HandleCommand(const QString& Command);
    // Stops listening after 50 ms and listens again 100 ms later on the same address and port.
    void Restart();

private:
    struct TClient {
        QByteArray Buffer;
        bool Skipping = false;  // inside an overlong line: drop up to its LF
    };

    void OnNewConnection();
    void OnReadyRead(QTcpSocket* Socket);
    void Send(QTcpSocket* Socket, const QString& Text);

    ITranslationLinkHost& FHost;
    QTcpServer FServer;
    QHash<QTcpSocket*, TClient> FClients;
    QTimer FRestartTimer;
    QHostAddress FAddress;
    quint16 FPort = DefaultPort;
};

#endif
