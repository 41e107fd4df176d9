import QtQuick
import Nubo

// The one application window. Frameless: Nubo draws its own title bar. It shows
// the page of the router's current location and builds a new page whenever the
// location changes (so "?step=2" and "?step=3" are different pages).
Window {
    id: window

    // Main mode shows the window's own buttons; the window service decides later.
    property bool windowButtonsVisible: root.mainPath
    property bool windowResizable: root.resizablePath
    // The router's current path and the page now shown (tests and tools look at them).
    readonly property string currentPath: root.path
    property alias page: pageLoader.item

    visible: false
    title: "Nubo"
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.surface

    AppRoot {
        id: root
    }

    Binding {
        target: Theme
        property: "appearance"
        value: root.appearance
    }

    Component {
        id: placeholder
        PlaceholderPage {
            routeName: root.routeName
            location: root.location
            mainPage: root.mainPath
            backAction: root.path === "/" ? null : function() { root.go("/") }
        }
    }

    Component {
        id: timerPage
        TimerPage {}
    }
    Component {
        id: stepAwayPage
        StepAwayPage {}
    }
    Component {
        id: statsPage
        StatsPage {}
    }
    Component {
        id: breakPage
        BreakSessionPage {}
    }
    Component {
        id: headsUpPage
        HeadsUpPage {}
    }
    Component {
        id: catchUpPage
        CatchUpPage {}
    }
    Component {
        id: welcomeBackPage
        WelcomeBackPage {}
    }
    Component {
        id: waterPage
        WaterCard {}
    }
    Component {
        id: settingsPage
        SettingsPage {}
    }
    Component {
        id: onboardingPage
        OnboardingPage { location: root.location }
    }

    // Screens built so far, by route name; the rest show the placeholder.
    readonly property var pages: ({ "timer": timerPage, "stepAway": stepAwayPage, "breakSession": breakPage,
                                    "headsUp": headsUpPage, "catchUp": catchUpPage, "welcomeBack": welcomeBackPage,
                                    "stats": statsPage,
                                    "water": waterPage,
                                    "settings": settingsPage, "onboarding": onboardingPage })

    function pageFor(routeName) {
        return pages[routeName] || placeholder
    }

    Loader {
        id: pageLoader
        anchors.fill: parent
        focus: true
    }

    // The route the loaded page was built for.
    property string shownRoute

    // A new location always builds a new page, even for the same screen; only
    // the settings page stays and follows its "pane" parameter itself.
    function showCurrentPage() {
        if (root.routeName === "settings" && shownRoute === "settings" && pageLoader.item)
            return
        shownRoute = root.routeName
        pageLoader.sourceComponent = null
        pageLoader.sourceComponent = window.pageFor(root.routeName)
    }

    Connections {
        target: root
        function onLocationChanged() {
            window.showCurrentPage()
        }
    }

    Component.onCompleted: showCurrentPage()
}
