# The shared start of every scripted battle: the game opens on the splash and then the main menu; a script
# waits until the menu's Play button is on screen and free (the splash has gone), then presses it, which
# starts the current stage. Source this file and write the lines with `menu_prologue >>"$script"`.
# The wait allows for the splash's minimum time (4.5 s, 225 frames) with room to spare.
menu_prologue() {
    echo "wait PlayButton 1000"
    echo "press PlayButton"
}
