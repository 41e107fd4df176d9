#include "presentation/features/break/breaksessionviewmodel.h"

#include "core/timeformat.h"
#include "core/servicelocator.h"
#include "presentation/common/spriteanimation.h"
#include "services/greeter.h"

#include <algorithm>

namespace nubo {

namespace {
const QString emptyText;
} // namespace

BreakSessionViewModel::BreakSessionViewModel(QObject *parent)
    : BreakSessionViewModel(ServiceLocator::current().create<BreakSessionController>(),
                            ServiceLocator::current().get<Greeter>(), parent)
{
}

BreakSessionViewModel::BreakSessionViewModel(std::unique_ptr<BreakSessionController> controller, Greeter &greeter,
                                             QObject *parent)
    : QObject(parent), m_controller(std::move(controller)), m_greeter(greeter)
{
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &BreakSessionViewModel::onCountdownTick);
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &BreakSessionViewModel::onState);
    onState();
}

BreakSessionViewModel::~BreakSessionViewModel()
{
    m_countdown.stop();
    m_controller->close();
}

double BreakSessionViewModel::canvasScale(double width, double height)
{
    return std::clamp(std::min(width / 1280.0, height / 800.0), 1.0, 2.0);
}

void BreakSessionViewModel::onState()
{
    const BreakSessionState &state = m_controller->state();
    View next = View::Empty;
    if (std::holds_alternative<BreakSessionActive>(state))
        next = View::Active;
    else if (std::holds_alternative<BreakSessionCompleted>(state))
        next = View::Completed;
    else if (std::holds_alternative<BreakSessionEmergencySkipped>(state))
        next = View::Disappointed;

    if (next != m_view) {
        if (next == View::Completed) {
            const QString plain = QStringLiteral("Nice stretch!");
            const QString named = QStringLiteral("Nice stretch, {name}!");
            const QString line = m_greeter.line(plain, named);
            const auto name = m_greeter.name();
            const qsizetype at = named.indexOf(QStringLiteral("{name}"));
            if (line != plain && name)
                m_greetingParts = {named.left(at), *name, named.mid(at + 6)};
            else
                m_greetingParts = {line, QString(), QString()};
            m_ticks = 0;
            m_countdown.start();
            emit countdownChanged();
        } else if (m_view == View::Completed) {
            m_countdown.stop();
        }
        m_view = next;
    }
    // The armed mark belongs to the button: it goes when the button does.
    const Actions now = actions();
    if (now != Actions::EmergencySkip)
        m_armed = false;
    emit changed();
    if (exerciseId() != m_exerciseId) {
        m_exerciseId = exerciseId();
        emit exerciseChanged();
    }
}

void BreakSessionViewModel::onCountdownTick()
{
    ++m_ticks;
    emit countdownChanged();
    if (m_ticks >= completionSeconds) {
        m_countdown.stop();
        m_controller->continueWork();
    }
}

const BreakSessionActive *BreakSessionViewModel::active() const
{
    return std::get_if<BreakSessionActive>(&m_controller->state());
}

BreakSessionViewModel::View BreakSessionViewModel::view() const
{
    return m_view;
}

QString BreakSessionViewModel::exerciseId() const
{
    return active() ? active()->exercise.id : emptyText;
}

QString BreakSessionViewModel::title() const
{
    return active() ? active()->exercise.title : emptyText;
}

QString BreakSessionViewModel::instruction() const
{
    return active() ? active()->exercise.instruction : emptyText;
}

QString BreakSessionViewModel::placeholderAnimation() const
{
    const auto *a = active();
    if (a && SpriteAnimations::fromName(a->exercise.animationName))
        return a->exercise.animationName;
    return SpriteAnimations::name(SpriteAnimation::cheering);
}

QString BreakSessionViewModel::videoAsset() const
{
    return active() ? active()->exercise.videoAsset() : emptyText;
}

int BreakSessionViewModel::dotCount() const
{
    return active() ? active()->exerciseCount : 0;
}

int BreakSessionViewModel::dotIndex() const
{
    return active() ? active()->exerciseIndex : 0;
}

QString BreakSessionViewModel::remainingText() const
{
    return active() ? formatShortClock(active()->remaining()) + QStringLiteral(" left") : emptyText;
}

QString BreakSessionViewModel::segmentText() const
{
    return active() ? formatShortClock(active()->segmentRemaining) : emptyText;
}

QString BreakSessionViewModel::nextUpText() const
{
    const auto *a = active();
    return a && a->nextTitle ? QStringLiteral("Next up: ") + *a->nextTitle : emptyText;
}

BreakSessionViewModel::Actions BreakSessionViewModel::actions() const
{
    const auto *a = active();
    if (!a)
        return Actions::None;
    const BreakPermissions &p = a->permissions;
    switch (p.breakMode) {
    case BreakMode::easy:
        return Actions::SnoozeAndSkip;
    case BreakMode::medium:
        return p.canSkip ? Actions::Skip : Actions::LockedSkip;
    case BreakMode::hard:
        return p.canEmergencySkip ? Actions::EmergencySkip : Actions::NoSkipsLeft;
    }
    return Actions::None;
}

QString BreakSessionViewModel::lockedText() const
{
    return active() ? QStringLiteral("Skip unlocks in ") + formatShortClock(active()->permissions.untilUnlock)
                    : emptyText;
}

double BreakSessionViewModel::unlockProgress() const
{
    return active() ? active()->permissions.unlockProgress() : 0.0;
}

QString BreakSessionViewModel::emergencyLabel() const
{
    if (m_armed)
        return QStringLiteral("Tap again to use an emergency skip");
    const int n = active() ? active()->permissions.emergencySkipsLeft : 0;
    return QStringLiteral("Emergency skip (%1 left)").arg(n);
}

QString BreakSessionViewModel::summaryChip() const
{
    const auto *c = std::get_if<BreakSessionCompleted>(&m_controller->state());
    return c ? QStringLiteral("%1 exercises · %2").arg(c->exercisesDone).arg(formatShortClock(c->breakLength))
             : emptyText;
}

QString BreakSessionViewModel::streakChip() const
{
    const auto *c = std::get_if<BreakSessionCompleted>(&m_controller->state());
    return c ? QStringLiteral("%1 day streak").arg(c->streakDays) : emptyText;
}

QString BreakSessionViewModel::notSavedText() const
{
    const auto *c = std::get_if<BreakSessionCompleted>(&m_controller->state());
    return c && !c->saved ? QStringLiteral("This break could not be saved.") : emptyText;
}

QString BreakSessionViewModel::countdownText() const
{
    return showCount() ? QStringLiteral("Back to work in") : QStringLiteral("Back to work in a moment");
}

QString BreakSessionViewModel::skipsLeftLine() const
{
    const auto *s = std::get_if<BreakSessionEmergencySkipped>(&m_controller->state());
    if (!s)
        return emptyText;
    if (s->skipsLeft == 1)
        return QStringLiteral("1 emergency skip left today");
    return QStringLiteral("%1 emergency skips left today").arg(s->skipsLeft);
}

void BreakSessionViewModel::snooze()
{
    m_controller->snooze();
}

void BreakSessionViewModel::skip()
{
    m_controller->skip();
}

void BreakSessionViewModel::tapEmergencySkip()
{
    if (actions() != Actions::EmergencySkip)
        return;
    if (!m_armed) {
        m_armed = true;
        emit changed();
        return;
    }
    m_controller->emergencySkip();
}

} // namespace nubo
