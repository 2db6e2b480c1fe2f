#include "translation_link.h"

#include "conversions.h"
#include "error_log.h"
#include "text_file.h"

#include <QTcpSocket>

namespace {

QString SyntaxError(const QString& What)
{
    return u"sytax error: "_qs + What + u"\n\r"_qs;
}

}  // namespace

TTranslationLink::TTranslationLink(ITranslationLinkHost& Host, QObject* Parent) : QObject(Parent), FHost(Host)
{
    connect(&FServer, &QTcpServer::newConnection, this, &TTranslationLink::OnNewConnection);
    FRestartTimer.setSingleShot(true);
    FRestartTimer.setInterval(50);
    connect(&FRestartTimer, &QTimer::timeout, this, [this] {
        const quint16 port = FServer.isListening() ? FServer.serverPort() : FPort;
        Close();
        QTimer::singleShot(100, this, [this, port] { Listen(FAddress, port); });
    });
}

TTranslationLink::~TTranslationLink()
{
    Close();
}

bool TTranslationLink::Listen(const QHostAddress& Address, quint16 Port)
{
    FAddress = Address;
    FPort = Port;
    if (FServer.isListening())
        return true;
    if (!FServer.listen(Address, Port)) {
        ToErrorLog(u"Translation link: cannot listen on "_qs + Address.toString() + u':' + QString::number(Port) + u": "_qs
                   + FServer.errorString());
        return false;
    }
    return true;
}

void TTranslationLink::Close()
{
    FServer.close();
    const QList<QTcpSocket*> sockets = FClients.keys();
    FClients.clear();
    for (QTcpSocket* s : sockets) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
}

void TTranslationLink::OnNewConnection()
{
    while (QTcpSocket* s = FServer.nextPendingConnection()) {
        s->setReadBufferSize(MaxLineLength);
        FClients.insert(s, TClient());
        connect(s, &QTcpSocket::readyRead, this, [this, s] { OnReadyRead(s); });
        connect(s, &QTcpSocket::errorOccurred, this, [](QAbstractSocket::SocketError Error) {
            if (Error != QAbstractSocket::RemoteHostClosedError)
                ToErrorLog(u"SrvSock-Error: "_qs + QString::number(static_cast<int>(Error)));
        });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (FClients.remove(s))
                s->deleteLater();
        });
    }
}

void TTranslationLink::OnReadyRead(QTcpSocket* Socket)
{
    while (FClients.contains(Socket) && Socket->bytesAvailable() > 0) {
        FClients[Socket].Buffer += Socket->read(MaxLineLength);
        for (;;) {
            // Look the client up each time: a command (restart) may have closed it.
            auto it = FClients.find(Socket);
            if (it == FClients.end())
                return;
            TClient& client = it.value();
            const qsizetype lf = client.Buffer.indexOf('\n');
            if (lf < 0) {
                if (client.Buffer.size() > MaxLineLength) {
                    client.Buffer.clear();
                    if (!client.Skipping)
                        Send(Socket, SyntaxError(u"line too long"_qs));
                    client.Skipping = true;
                }
                break;
            }
            QByteArray bytes = client.Buffer.left(lf);
            client.Buffer.remove(0, lf + 1);
            if (client.Skipping || bytes.size() > MaxLineLength) {
                if (!client.Skipping)
                    Send(Socket, SyntaxError(u"line too long"_qs));
                client.Skipping = false;
                continue;
            }
            if (bytes.endsWith('\r'))
                bytes.chop(1);  // a CR would otherwise end up inside a stored text
            TTextEncoding encoding = TTextEncoding::Utf8;
            const QString reply = HandleCommand(DecodeText(bytes, encoding));
            if (FClients.contains(Socket))
                Send(Socket, reply);
        }
    }
}

void TTranslationLink::Send(QTcpSocket* Socket, const QString& Text)
{
    if (!Text.isEmpty())
        Socket->write(Text.toUtf8());
}

void TTranslationLink::SendToAll(const QString& Text)
{
    for (auto it = FClients.cbegin(); it != FClients.cend(); ++it)
        Send(it.key(), Text);
}

QString TTranslationLink::PushMessage(int FormID)
{
    return u'I' + QString::number(FormID).rightJustified(3, u' ') + u'\n';
}

QString TTranslationLink::HandleCommand(const QString& Command)
{
    const QChar first = Command.isEmpty() ? QChar() : Command[0];
    const QChar second = Command.size() > 1 ? Command[1] : QChar(u' ');
    switch (first.unicode()) {
    case u'?':
        return u'?' + FHost.LinkProgramPath() + u"\n\r"_qs;
    case u'I': {
        QString reply = u"C\n"_qs;
        for (const QString& line : FHost.GetMsgperID(atol(Command.mid(1, 3))))
            reply += u'L' + line + u'\n';
        return reply + u"P\n"_qs;
    }
    case u'Q': {
        QString reply = u"X\n"_qs;
        for (const QString& entry : FHost.MakeFormIDsList(second == u'A'))
            reply += u'H' + entry + u'\n';
        return reply + u"F\n"_qs;
    }
    case u'S':
        FHost.LinkSaveMessageFile();
        return QString();
    case u'U':
        FHost.LinkReplaceLine(Command.mid(1));
        return QString();
    case u'X':
        Restart();
        return QString();
    default:
        return SyntaxError(u"unknown command:"_qs + Command);
    }
}

void TTranslationLink::Restart()
{
    FRestartTimer.start();
}
