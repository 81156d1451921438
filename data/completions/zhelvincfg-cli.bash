# bash completion for zhelvincfg-cli                     -*- shell-script -*-

_zhelvincfg_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local commands="normalize info check sheet diff history get set template"
  if ((COMP_CWORD == 1)); then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return
  fi
  local options
  case ${COMP_WORDS[1]} in
    normalize) options="--key --key-file -o --check -r --recursive --help" ;;
    info) options="-r --recursive --format --help" ;;
    check) options="--key --key-file -r --recursive --format --help" ;;
    sheet) options="--key --key-file -o --help" ;;
    diff) options="--key --key-file --format --help" ;;
    history) options="--panel --help" ;;
    get) options="--key --key-file --help" ;;
    set) options="--key --key-file -o -i --no-check --help" ;;
    template) options="--key --key-file --csv -o --no-check --help" ;;
    *) return ;;
  esac
  case $prev in
    --format)
      COMPREPLY=($(compgen -W "text json" -- "$cur"))
      return ;;
    --key | --panel)
      return ;;
    --key-file | --csv)
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
    -o)
      # template writes into a folder; the others write a file.
      if [[ ${COMP_WORDS[1]} == template ]]; then
        COMPREPLY=($(compgen -d -- "$cur"))
      else
        COMPREPLY=($(compgen -f -- "$cur"))
      fi
      return ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  # The files the configurator opens, in any letter case, and folders.
  local extglob
  extglob=$(shopt -p extglob)
  shopt -s extglob
  COMPREPLY=($(compgen -f -X '!*.@([iI][nN][iI]|[gG][sS][mM]|[cC][rR][yY])' -- "$cur") $(compgen -d -- "$cur"))
  eval "$extglob"
}
complete -o filenames -F _zhelvincfg_cli zhelvincfg-cli
