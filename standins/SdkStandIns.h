#pragma once

// Gives the publisher SDK the house adverts and the local attribution. Call it before the first scene is loaded.
void InstallSdkStandIns();
