// How the performance views write a number of tracked seconds as hours: cut
// down to the whole minute first, so a figure never shows a minute that has
// not been tracked in full.
import { floorToMinute, formatHoursValue } from "../../../lib/hour-chart";

export const hoursText = (seconds: number): string => formatHoursValue(floorToMinute(seconds / 3600));
