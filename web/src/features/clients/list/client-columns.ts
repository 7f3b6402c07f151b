// The list view's column grid, shared by the header and every row; it fits
// the 980 px the group's body is at least wide.
export const CLIENT_ROW_GRID = "grid grid-cols-[36px_minmax(200px,2fr)_100px_120px_56px_56px_56px_minmax(130px,1fr)_64px] items-center gap-2 px-3";
