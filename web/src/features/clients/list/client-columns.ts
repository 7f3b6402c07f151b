// The list view's column grid, shared by the header and every row.
export const CLIENT_ROW_GRID = "grid grid-cols-[40px_minmax(200px,2fr)_110px_130px_70px_70px_70px_minmax(140px,1fr)_80px] items-center gap-3 px-3";
