# fish completion for zhelvincfg-cli

set -l commands normalize info check sheet diff history get set template

complete -c zhelvincfg-cli -f
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a normalize -d 'Write the configuration as saved'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a info -d 'Device name and identifier'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a check -d 'Broken rules'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a sheet -d 'Configuration sheet as PDF'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a diff -d 'Settings that differ'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a history -d 'Device writes kept'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a get -d 'Values of ITEMs'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a set -d 'Change ITEMs and write as saved'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -a template -d 'A configuration per CSV site'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -l help -d 'Show the usage'
complete -c zhelvincfg-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'

complete -c zhelvincfg-cli -n "__fish_seen_subcommand_from $commands" -l help -d 'Show the command\'s options'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize check sheet diff get set template' -l key -x -d 'Key of an enciphered file'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize check sheet diff get set template' -l key-file -r -F -d 'File whose first line is the key'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize sheet set' -s o -r -F -d 'Output file; - for standard output'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from template' -s o -x -a '(__fish_complete_directories)' -d 'Folder to write into'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from set' -s i -d 'Write over FILE itself'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from set template' -l no-check -d 'Write even when a rule is broken'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from template' -l csv -r -F -d 'The sites, one a line'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize' -l check -d 'Tell whether each file is as saved'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize info check' -s r -l recursive -d 'Walk subfolders too'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from info check diff' -l format -x -a 'text json' -d 'Output format'
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from history' -l panel -x -d 'Only this panel'
# The files the configurator opens, in any letter case, and folders.
function __zhelvincfg_cli_configurations
    for name in (commandline -ct)*
        if test -d $name
            echo $name/
        else if string match -qri '\.(ini|gsm|cry)$' -- $name
            echo $name
        end
    end
end
complete -c zhelvincfg-cli -n '__fish_seen_subcommand_from normalize info check sheet diff get set template' -a '(__zhelvincfg_cli_configurations)'
