# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The first-run walk-through.
target_sources(nubo_presentation PRIVATE
  features/onboarding/onboardingcontroller.cpp features/onboarding/onboardingcontroller.h
  features/onboarding/onboardingscreen.cpp features/onboarding/onboardingscreen.h
  features/onboarding/onboardingviewmodel.cpp features/onboarding/onboardingviewmodel.h
)
list(APPEND nubo_qml_files
  features/onboarding/OnboardingCard.qml
  features/onboarding/OnboardingExtras.qml
  features/onboarding/OnboardingMeet.qml
  features/onboarding/OnboardingName.qml
  features/onboarding/OnboardingPage.qml
  features/onboarding/OnboardingRhythm.qml
)
