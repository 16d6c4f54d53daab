#include "CueStream.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace {

// Enough samples to tell a damaged or undecodable file at open, small enough
// to keep the open quick.
constexpr qint64 kBlockFrames = 4096;

QString libraryText(SNDFILE* file)
{
    return QString::fromLocal8Bit(sf_strerror(file)).trimmed();
}

bool isWaveContainer(int format)
{
    const int container = format & SF_FORMAT_TYPEMASK;
    return container == SF_FORMAT_WAV || container == SF_FORMAT_WAVEX;
}

} // namespace

CueStream::CueStream(QObject* parent)
    : QIODevice(parent)
{
}

CueStream::~CueStream()
{
    closeFile();
}

QString CueStream::openCue(const QString& fileName)
{
    close();
    SF_INFO info {};
    SNDFILE* file = sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info);
    if (!file)
        return libraryText(nullptr);
    m_file = file;
    // The library reads other sound formats too; a cue is a wave file, and a
    // file of another kind under a cue's name is more likely a mistake.
    if (!isWaveContainer(info.format)) {
        closeFile();
        return tr("It is not a wave file.");
    }
    if (info.channels < 1 || info.samplerate < 1) {
        closeFile();
        return tr("It has no sound channels.");
    }
    m_channels = info.channels;
    m_sampleRate = info.samplerate;
    m_frames = info.frames;
    m_framesDecoded = 0;
    m_ended = false;
    m_readError.clear();
    if (!decodeBlock(kBlockFrames) && !m_readError.isEmpty()) {
        const QString why = m_readError;
        closeFile();
        return why;
    }
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return {};
}

QAudioFormat CueStream::format() const
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(m_channels);
    format.setSampleRate(m_sampleRate);
    return format;
}

bool CueStream::decodeBlock(qint64 maxFrames)
{
    // Read as floating point, where every encoding comes out on one scale
    // from -1 to 1: asked for integers, the library would hand a file of
    // floating-point samples over unscaled, as near silence.
    m_decoded.resize(static_cast<std::size_t>(maxFrames * m_channels));
    m_blockBytesRead = 0;
    const sf_count_t got = m_file && !m_ended ? sf_readf_float(m_file, m_decoded.data(), maxFrames) : 0;
    if (m_file && sf_error(m_file) != SF_ERR_NO_ERROR)
        m_readError = libraryText(m_file);
    m_block.resize(static_cast<std::size_t>(got > 0 ? got * m_channels : 0));
    std::transform(m_decoded.begin(), m_decoded.begin() + static_cast<std::ptrdiff_t>(m_block.size()), m_block.begin(),
        [](float v) { return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
    m_framesDecoded += got > 0 ? got : 0;
    if (got <= 0)
        m_ended = true;
    return got > 0;
}

qint64 CueStream::readData(char* data, qint64 maxSize)
{
    const qint64 frameBytes = static_cast<qint64>(sizeof(short)) * m_channels;
    if (!m_file || frameBytes == 0)
        return -1;
    qint64 copied = 0;
    while (copied < maxSize) {
        const qint64 blockBytes = static_cast<qint64>(m_block.size() * sizeof(short));
        if (m_blockBytesRead == blockBytes) {
            // Whole frames only, so the output never gets half a sample.
            const qint64 wanted = std::max<qint64>(1, (maxSize - copied) / frameBytes);
            if (!decodeBlock(std::min(wanted, kBlockFrames)))
                break;
            continue;
        }
        const qint64 chunk = std::min(maxSize - copied, blockBytes - m_blockBytesRead);
        std::memcpy(data + copied, reinterpret_cast<const char*>(m_block.data()) + m_blockBytesRead,
            static_cast<std::size_t>(chunk));
        m_blockBytesRead += chunk;
        copied += chunk;
    }
    return copied;
}

qint64 CueStream::writeData(const char*, qint64)
{
    return -1;
}

qint64 CueStream::bytesAvailable() const
{
    const qint64 inBlock = static_cast<qint64>(m_block.size() * sizeof(short)) - m_blockBytesRead;
    const qint64 undecoded = m_ended ? 0 : std::max<qint64>(0, m_frames - m_framesDecoded);
    return inBlock + undecoded * static_cast<qint64>(sizeof(short)) * m_channels + QIODevice::bytesAvailable();
}

bool CueStream::atEnd() const
{
    return bytesAvailable() == 0;
}

void CueStream::close()
{
    closeFile();
    if (isOpen())
        QIODevice::close();
}

void CueStream::closeFile()
{
    if (m_file)
        sf_close(m_file);
    m_file = nullptr;
    m_block.clear();
    m_blockBytesRead = 0;
    m_framesDecoded = 0;
    m_ended = true;
}
