// The whiteboards' realtime channel on /ws for every kind of board: a
// notebook's canvas, a project's whiteboard and a war room's two boards.
// Who may join and draw is each kind's own rule; the first kind that knows
// the board answers.
import { boardChannel } from "../board-store.mjs";
import { notebookBoardAccess } from "./notebooks.mjs";
import { projectBoardAccess } from "./project-whiteboard.mjs";
import { warRoomBoardAccess } from "./war-room-live.mjs";

/** @type {import("../area.mjs").Area} */
export const boardChannelArea = {
  realtime: boardChannel([notebookBoardAccess, projectBoardAccess, warRoomBoardAccess]),
};
