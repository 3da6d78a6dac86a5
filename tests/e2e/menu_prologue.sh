# The shared starts of the scripted runs. Source this file and write the lines with, say,
# `first_launch_prologue >>"$script"`.
#
# first_launch_prologue: a fresh data folder is a first launch, which goes from the splash straight into the
# battle of stage 1 under the tutorial. The lines follow its first two steps: they wait for the opening
# text's tap button (the splash takes 4.5 s, 225 frames), tap it once the tap counts (a second after the text
# shows), and press the roll button the tutorial points at - the battle's first throw. What follows is the
# battle as usual; the next step (the hole over the target tile) closes when the hero lands.
first_launch_prologue() {
    echo "wait TutorialTapButton 1000"
    echo "step 55"
    echo "press TutorialTapButton"
    echo "wait RollButton 200"
    echo "press RollButton"
}

# menu_prologue: a later launch (the tutorial behind the player) opens on the splash and then the main menu;
# the lines wait until the menu's Play button is on screen and free (the splash has gone), then press it,
# which starts the current stage.
menu_prologue() {
    echo "wait PlayButton 1000"
    echo "press PlayButton"
}

# win_and_buy_script: a later launch's whole script that wins stage 1 (rolling and taking the first card), goes
# back to the menu with Continue and buys the weapon's first level from the upgrade page, then quits.
win_and_buy_script() {
    menu_prologue
    echo "step 60"
    for _ in $(seq 16); do
        echo "trypress RollButton"
        echo "step 150"
        echo "trypress PerkCard1"
    done
    echo "wait ContinueButton 1000"
    echo "press ContinueButton"
    echo "wait PlayButton 1000"
    echo "step 100"
    echo "press UpgradeHeroButton"
    echo "wait UpgradeItem_weapon 200"
    echo "press UpgradeItem_weapon"
    echo "wait UpgradeActionButton 200"
    echo "press UpgradeActionButton"
    echo "step 30"
    echo "quit"
}
