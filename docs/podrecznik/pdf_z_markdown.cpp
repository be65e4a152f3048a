// Build-time tool: renders the Polish manual (Markdown) into a PDF with Qt's own text layout.
// Usage: pdf_z_markdown SOURCE.md OUTPUT.pdf
#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cstdio>

namespace {

// Markdown gives no say over tables and pictures: thin collapsed borders, and pictures loaded
// here (the copy the printout lays out would not find them) and shrunk to the text width.
void UstawTabeleIObrazy(QTextDocument &dokument, qreal szerokoscTekstu)
{
    for (QTextFrame *ramka : dokument.rootFrame()->childFrames()) {
        if (auto *tabela = qobject_cast<QTextTable *>(ramka)) {
            QTextTableFormat format = tabela->format();
            format.setBorderCollapse(true);
            format.setBorder(0.5);
            format.setBorderBrush(QColor(0x99, 0x99, 0x99));
            format.setCellSpacing(0);
            format.setCellPadding(3);
            tabela->setFormat(format);
        }
    }
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat obraz = fragment.charFormat().toImageFormat();
            const QUrl adres = dokument.baseUrl().resolved(QUrl(obraz.name()));
            const QImage wczytany(adres.toLocalFile());
            if (wczytany.isNull()) {
                std::fprintf(stderr, "cannot read the picture %s\n", qPrintable(adres.toLocalFile()));
                continue;
            }
            dokument.addResource(QTextDocument::ImageResource, QUrl(obraz.name()), wczytany);
            const qreal skala = qMin<qreal>(1.0, szerokoscTekstu / wczytany.width());
            obraz.setWidth(wczytany.width() * skala);
            obraz.setHeight(wczytany.height() * skala);
            QTextCursor kursor(&dokument);
            kursor.setPosition(fragment.position());
            kursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            kursor.setCharFormat(obraz);
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pdf_z_markdown SOURCE.md OUTPUT.pdf\n");
        return 2;
    }
    const QString zrodlo = QString::fromLocal8Bit(argv[1]);
    const QString cel = QString::fromLocal8Bit(argv[2]);

    QFile plik(zrodlo);
    if (!plik.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument dokument;
    QFont czcionka(QStringLiteral("Liberation Sans"));
    czcionka.setPointSizeF(10.5);
    dokument.setDefaultFont(czcionka);
    dokument.setDefaultStyleSheet(
        QStringLiteral("h1 { color: #24578c; } h2 { color: #24578c; } h3 { color: #333333; }"
                       "code { font-family: 'Liberation Mono'; } td, th { padding: 3px; }"));
    // Pictures named in the text are found beside it.
    dokument.setBaseUrl(QUrl::fromLocalFile(QFileInfo(zrodlo).absolutePath() + QLatin1Char('/')));
    dokument.setMarkdown(QString::fromUtf8(plik.readAll()));

    // Written beside the target and renamed over it when whole, so a failed run leaves no half file.
    QSaveFile wyjscie(cel);
    if (!wyjscie.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&wyjscie);
        pdf.setTitle(QStringLiteral("Duvorazeri zuzaruzid - podręcznik"));
        pdf.setCreator(QStringLiteral("razarad"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        // print() keeps 2 cm margins of its own; pictures are measured in 96 dpi pixels.
        const qreal margines = 2 / 2.54 * pdf.logicalDpiY();
        UstawTabeleIObrazy(dokument, (pdf.width() - 2 * margines) * 96.0 / pdf.logicalDpiX());
        // Not paginated beforehand, so print() numbers the pages itself.
        dokument.print(&pdf);
    }
    if (!wyjscie.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
