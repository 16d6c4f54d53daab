#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

// Reads and decodes a question's picture on a thread of its own, so the
// window goes on (revealing the question's text) meanwhile. Only the latest
// load is answered: one started later, or a cancel, makes an earlier one's
// results go unheard. Destroying the loader waits for a decode under way,
// which the picture limits keep short.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    void load(const QString& bankFolder, const QString& file);
    void cancel();
    // Waits until no load is under way (for tests and for shutting down).
    void waitForDone();

signals:
    // The header's size, before the pixels are decoded.
    void sizeKnown(QSize size);
    // The picture, or why it cannot be shown (completing "the picture
    // \"NAME\" ").
    void loaded(const QImage& image, const QString& problem);

private:
    QThreadPool m_pool;
    int m_generation = 0;
};
