#include "services/PictureLoader.h"

#include "services/PictureDecoding.h"

#include <QMetaObject>
#include <QPointer>

PictureLoader::PictureLoader(QObject* parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

PictureLoader::~PictureLoader()
{
    cancel();
    m_pool.clear();
    m_pool.waitForDone();
}

void PictureLoader::load(const QString& bankFolder, const QString& file)
{
    const int generation = ++m_generation;
    // A load no longer wanted that has not begun never begins.
    m_pool.clear();
    m_pool.start([this, generation, bankFolder, file] {
        // The loader outlives every task of its pool (its destructor waits),
        // so posting to it is safe; the answer is dropped there if stale.
        const DecodedPicture decoded = loadPicture(bankFolder, file, [this, generation](QSize size) {
            QMetaObject::invokeMethod(
                this,
                [this, generation, size] {
                    if (generation == m_generation)
                        emit sizeKnown(size);
                },
                Qt::QueuedConnection);
        });
        QMetaObject::invokeMethod(
            this,
            [this, generation, decoded] {
                if (generation == m_generation)
                    emit loaded(decoded.image, decoded.problem);
            },
            Qt::QueuedConnection);
    });
}

void PictureLoader::cancel()
{
    ++m_generation;
    m_pool.clear();
}

void PictureLoader::waitForDone()
{
    m_pool.waitForDone();
}
