#include "presentation/features/step_away/stepawayviewmodel.h"

#include "core/route/approuter.h"
#include "core/route/routename.h"
#include "core/servicelocator.h"
#include "presentation/features/step_away/stepawaycontroller.h"

namespace nubo {

namespace {

constexpr StepAwayChoice tileOrder[] = {StepAwayChoice::coffee, StepAwayChoice::lunch, StepAwayChoice::walk,
                                        StepAwayChoice::custom};

// The input's fields, or the defaults once started (the screen is leaving then).
StepAwayInput inputOf(const StepAwayState &state)
{
    if (const auto *input = std::get_if<StepAwayInput>(&state))
        return *input;
    return {};
}

} // namespace

StepAwayViewModel::StepAwayViewModel(QObject *parent) : StepAwayViewModel(ServiceLocator::current(), parent) {}

StepAwayViewModel::StepAwayViewModel(ServiceLocator &locator, QObject *parent)
    : QObject(parent), m_controller(locator.create<StepAwayController>()), m_router(locator.get<AppRouter>())
{
    connect(m_controller.get(), &StateHolderBase::stateChanged, this, &StepAwayViewModel::onState);
}

StepAwayViewModel::~StepAwayViewModel()
{
    m_controller->close();
}

int StepAwayViewModel::selected() const
{
    return int(inputOf(m_controller->state()).selected);
}

bool StepAwayViewModel::customSelected() const
{
    return inputOf(m_controller->state()).selected == StepAwayChoice::custom;
}

QStringList StepAwayViewModel::mainLabels() const
{
    QStringList labels;
    for (const StepAwayChoice choice : tileOrder) {
        const auto preset = presetMinutes(choice);
        labels << (preset ? minutesLabel(*preset) : QStringLiteral("Custom"));
    }
    return labels;
}

QStringList StepAwayViewModel::smallLabels() const
{
    const auto custom = inputOf(m_controller->state()).customMinutes;
    QStringList labels;
    for (const StepAwayChoice choice : tileOrder) {
        if (choice != StepAwayChoice::custom)
            labels << stepAwayLabel(choice);
        else
            labels << (custom ? minutesLabel(*custom) : QStringLiteral("Set minutes"));
    }
    return labels;
}

QString StepAwayViewModel::customText() const
{
    const auto custom = inputOf(m_controller->state()).customMinutes;
    return custom ? QString::number(*custom) : QString();
}

bool StepAwayViewModel::startEnabled() const
{
    const auto *input = std::get_if<StepAwayInput>(&m_controller->state());
    return input && input->duration().has_value();
}

bool StepAwayViewModel::customError() const
{
    const auto *input = std::get_if<StepAwayInput>(&m_controller->state());
    return m_customEdited && input && input->selected == StepAwayChoice::custom && !input->customMinutes;
}

QString StepAwayViewModel::customHint() const
{
    return customError() ? QStringLiteral("Enter 1 to 480") : QStringLiteral("1 to 480");
}

void StepAwayViewModel::select(int index)
{
    if (index >= 0 && index < int(std::size(tileOrder)))
        m_controller->select(tileOrder[index]);
}

void StepAwayViewModel::customChanged(const QString &text)
{
    const bool first = !m_customEdited;
    const StepAwayState before = m_controller->state();
    m_customEdited = true;
    m_controller->customChanged(text);
    // The first edit may show the error even when the minutes stay as they were.
    if (first && m_controller->state() == before)
        emit changed();
}

void StepAwayViewModel::start()
{
    m_controller->start();
}

void StepAwayViewModel::back()
{
    m_router.go(routes::path(RouteName::timer));
}

void StepAwayViewModel::onState()
{
    emit changed();
    if (std::holds_alternative<StepAwayStarted>(m_controller->state()))
        m_router.go(routes::path(RouteName::timer));
}

} // namespace nubo
