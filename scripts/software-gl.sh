# Sourced by the scripts that run the game's window on chosen cores with Mesa's software GL
# (measure.sh, bench-frames.sh).

# Number of cores in a taskset list such as 0,1 or 0-14.
count_cores() {
  local n=0 part
  IFS=, read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    if [[ $part == *-* ]]; then n=$((n + ${part#*-} - ${part%-*} + 1)); else n=$((n + 1)); fi
  done
  echo $n
}

# Software GL with one rendering thread a core of the list, and no sound device needed;
# values already set in the environment win.
use_software_gl() {  # taskset list
  LP_NUM_THREADS=${LP_NUM_THREADS:-$(count_cores "$1")}
  export LP_NUM_THREADS
  export LIBGL_ALWAYS_SOFTWARE=1
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}
